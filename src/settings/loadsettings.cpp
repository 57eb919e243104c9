#include "settings/loadsettings.h"

#include "core/editor.h"
#include "core/platform.h"
#include "settings/lenientnumber.h"
#include "settings/menuswitches.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

#include <QDir>

namespace {
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

void LoadFont(SettingsValues &values, const SettingsStore &store, Editor *activeEditor)
{
    const QString name = store.Get(QStringLiteral("Font"), QStringLiteral("FontName"),
                                   QStringLiteral("MS Sans Serif"));
    if (activeEditor)
        activeEditor->SetFontName(name);
    values.WorkingFontName = name;

    const std::optional<int> points = ParseLenientInt16(
        store.Get(QStringLiteral("Font"), QStringLiteral("FontSize"), QStringLiteral("10")));
    if (!points)
        return;
    if (activeEditor)
        activeEditor->SetFontSize(*points);
    values.WorkingFontSize = *points;
}

void LoadPaths(SettingsValues &values, const SettingsStore &store)
{
    const QString directory = QStringLiteral("Directory");
    values.WorkingDirectory = store.Get(directory, QStringLiteral("WorkingDirectory"), DefaultDirectory());
    values.ImageDirectory = store.Get(directory, QStringLiteral("ImageDirectory"), DefaultDirectory());

    const QString apps = QStringLiteral("Apps");
    values.Browser = store.Get(apps, QStringLiteral("Browser"), UnsetProgramPath);
    values.Browser2 = store.Get(apps, QStringLiteral("Browser2"), UnsetProgramPath);
    values.ImageMapper = store.Get(apps, QStringLiteral("ImageMapper"), UnsetProgramPath);
    values.FTPClient = store.Get(apps, QStringLiteral("FTPClient"), UnsetProgramPath);
    values.PrinterProgram = store.Get(apps, QStringLiteral("PrinterProgram"), UnsetProgramPath);
}

// A value outside the 16-bit range leaves the placement as it was.
void LoadCoordinate(int &target, const SettingsStore &store, const QString &key,
                    const QString &defaultValue)
{
    if (const std::optional<int> value =
            ParseLenientInt16(store.Get(QStringLiteral("Window"), key, defaultValue)))
        target = *value;
}

void LoadPlacement(SettingsValues &values, const SettingsStore &store)
{
    LoadCoordinate(values.WindowLeft, store, QStringLiteral("LeftXCoord"), QStringLiteral("0"));
    LoadCoordinate(values.WindowTop, store, QStringLiteral("LeftYCoord"), QStringLiteral("0"));
    LoadCoordinate(values.WindowWidth, store, QStringLiteral("WindowXSize"), QStringLiteral("5000"));
    LoadCoordinate(values.WindowHeight, store, QStringLiteral("WindowYSize"), QStringLiteral("5000"));
}

void LoadSwitches(SettingsValues &values, const SettingsStore &store)
{
    const QString misc = QStringLiteral("Miscellaneous");
    values.DocumentStartBox = store.Get(misc, QStringLiteral("DocumentStartBox"), On);
    values.ColorTags = store.Get(misc, QStringLiteral("ColorTags"), On);
    values.TableColorTags = store.Get(misc, QStringLiteral("TableColorTags"), On);
    values.QuoteColorTags = store.Get(misc, QStringLiteral("QuoteColorTags"), On);

    const QString menu = QStringLiteral("Menu");
    values.UserLevel = store.Get(menu, QStringLiteral("MenuSystem"), QString());
    values.HTML3Menu = store.Get(menu, QStringLiteral("HTML3Menu"), Off);
    if (values.UserLevel != QLatin1String("custom"))
        return;
    // HTML3Menu, the first switch, is read for every level above.
    for (auto it = MenuSwitches.begin() + 1; it != MenuSwitches.end(); ++it)
        values.*it->Value = store.Get(menu, QLatin1String(it->Key), Off);
}

void LoadFavoriteUrls(SettingsValues &values, const SettingsStore &store)
{
    for (int n = 1; n <= 15; ++n)
        values.FavoriteUrls[n] =
            store.Get(QStringLiteral("Favorite URLs"), QStringLiteral("URL%1").arg(n), QString());
}

void ReplaceZeroSizeByScreen(SettingsValues &values, Platform &platform)
{
    const QSize screen = platform.ScreenSizeTwips();
    if (values.WindowWidth == 0)
        values.WindowWidth = screen.width();
    if (values.WindowHeight == 0)
        values.WindowHeight = screen.height();
}

void ReportMissingDirectories(const SettingsValues &values, Platform &platform)
{
    if (values.WorkingDirectory.isEmpty())
        platform.ShowMessage(NoWorkingDirectoryMessage);
    else if (values.ImageDirectory.isEmpty())
        platform.ShowMessage(NoImageDirectoryMessage);
}

void LoadToolbox(SettingsValues &values, const SettingsStore &store)
{
    const QString toolbox = QStringLiteral("Toolbox");
    for (int n = 4; n <= 8; ++n) {
        values.CustomButtonCaptions[n - 4] =
            store.Get(toolbox, QStringLiteral("ButtonText%1").arg(n), QString());
        values.ToolboxInsertText[n] =
            store.Get(toolbox, QStringLiteral("ButtonInsText%1").arg(n), QString());
    }
}
} // namespace

QString DefaultDirectory()
{
    return QDir::homePath() + QLatin1Char('/');
}

void LoadSettings(SettingsValues &values, const SettingsStore &store, Platform &platform,
                  Editor *activeEditor)
{
    values.WorkingDirectory = platform.ProgramFolder();
    values.ImageDirectory = platform.ProgramFolder();
    LoadFont(values, store, activeEditor);
    LoadPaths(values, store);
    LoadPlacement(values, store);
    LoadSwitches(values, store);
    LoadFavoriteUrls(values, store);
    ReplaceZeroSizeByScreen(values, platform);
    ReportMissingDirectories(values, platform);
    LoadToolbox(values, store);
}
