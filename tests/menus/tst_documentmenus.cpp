#include "menus/menutree.h"
#include "ui/host/menubuilder.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QWidget>

// The document window's menu bar, checked item by item against the fixture
// tests/data/documentmenus.tsv, which lists every item in menu order as
// name, caption, shortcut, parent menu (empty for the menus of the menu bar)
// and the levels that hide it ("B" beginner, "I" intermediate).
class tst_DocumentMenus : public QObject {
    Q_OBJECT

private slots:
    void builtMenusMatchTheFixture();
    void levelFlagsMatchTheFixture();

private:
    struct Row {
        QString Name, Caption, Shortcut, Parent, Levels;
    };
    static QList<Row> Fixture();
    static void Walk(QMenu *menu, const QString &parent, QList<Row> &rows);
};

QList<tst_DocumentMenus::Row> tst_DocumentMenus::Fixture()
{
    QFile file(QStringLiteral(TESSALY_TEST_DATA "/documentmenus.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Row> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList f = line.split(u'\t');
        rows.append(f.size() == 5 ? Row{f[0], f[1], f[2], f[3], f[4]}
                                  : Row{QStringLiteral("malformed: ") + line, {}, {}, {}, {}});
    }
    return rows;
}

// Appends the menu's own action, then its items in order, descending into
// submenus, each with the name of the menu that holds it.
void tst_DocumentMenus::Walk(QMenu *menu, const QString &parent, QList<Row> &rows)
{
    QAction *self = menu->menuAction();
    rows.append({self->objectName(),
                 self->text(),
                 self->shortcut().toString(QKeySequence::PortableText),
                 parent,
                 {}});
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            Walk(action->menu(), self->objectName(), rows);
            continue;
        }
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        rows.append({action->objectName(),
                     caption,
                     action->shortcut().toString(QKeySequence::PortableText),
                     self->objectName(),
                     {}});
    }
}

void tst_DocumentMenus::builtMenusMatchTheFixture()
{
    const QList<Row> expected = Fixture();
    QVERIFY2(!expected.isEmpty(), "fixture documentmenus.tsv not readable");

    QWidget window;
    const QList<QMenu *> menus = BuildMenus(DocumentMenuTree(), &window);
    QList<Row> built;
    for (QMenu *menu : menus)
        Walk(menu, QString(), built);

    for (int i = 0; i < qMin(expected.size(), built.size()); ++i) {
        const Row &want = expected[i];
        const Row &got = built[i];
        const QByteArray where =
            QStringLiteral("row %1 (%2), built %3: \"%4\" \"%5\" in \"%6\"")
                .arg(i + 1)
                .arg(want.Name, got.Name, got.Caption, got.Shortcut, got.Parent)
                .toUtf8();
        QVERIFY2(got.Name == want.Name && got.Caption == want.Caption &&
                     got.Shortcut == want.Shortcut && got.Parent == want.Parent,
                 where.constData());

        // Every item is found by its name, starts enabled and visible, is a
        // separator exactly when its caption is "-", and only the toolbox
        // item carries a check mark.
        QAction *action = MenuAction(&window, want.Name);
        QVERIFY2(action, where.constData());
        QVERIFY2(action->isEnabled() && action->isVisible(), where.constData());
        QVERIFY2(action->isSeparator() == (want.Caption == QLatin1String("-")), where.constData());
        QVERIFY2(action->isCheckable() == (want.Name == QLatin1String("mnuToolbox")),
                 where.constData());
    }
    QCOMPARE(built.size(), expected.size());
    QVERIFY(!MenuAction(&window, QStringLiteral("noSuchItem")));
}

void tst_DocumentMenus::levelFlagsMatchTheFixture()
{
    const QList<Row> expected = Fixture();
    const std::vector<MenuEntry> &tree = DocumentMenuTree();
    QCOMPARE(int(tree.size()), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        const MenuEntry &entry = tree[std::size_t(i)];
        const QString levels = QString::fromLatin1(entry.HiddenForBeginner ? "B" : "") +
                               QString::fromLatin1(entry.HiddenForIntermediate ? "I" : "");
        const QByteArray where = QStringLiteral("row %1 (%2): table has %3 \"%4\" %5")
                                     .arg(i + 1)
                                     .arg(expected[i].Name, QString::fromUtf8(entry.Name),
                                          QString::fromUtf8(entry.Shortcut), levels)
                                     .toUtf8();
        QVERIFY2(QString::fromUtf8(entry.Name) == expected[i].Name, where.constData());
        QVERIFY2(QString::fromUtf8(entry.Shortcut) == expected[i].Shortcut, where.constData());
        QVERIFY2(levels == expected[i].Levels, where.constData());
    }
}

QTEST_MAIN(tst_DocumentMenus)
#include "tst_documentmenus.moc"
