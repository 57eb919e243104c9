#pragma once

#include "core/statuspanels.h"

#include <QMap>
#include <QStringList>

// Status panels that keep what each panel was given, so a test can read the
// texts back; a test that has no use for them takes it as silent panels.
class RecordingPanels : public StatusPanels {
public:
    void SetPanelText(StatusPanel panel, const QString &text) override;

    // The last text of each panel that got one.
    QMap<StatusPanel, QString> Texts;
    // Every text of each panel, in the order given.
    QMap<StatusPanel, QStringList> History;
};
