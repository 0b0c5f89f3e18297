#pragma once

#include "forms/form.h"
#include "platform/history_store.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace ampelle {

struct Globals;
class BatteryGraph;
class HealthGraph;
class DischargeTable;

// The battery's history as a line graph, in an ordinary resizable tool
// window: a choice of how far back it looks, the latest value, the graph,
// and the value under the pointer; or, at the press of a button, the
// batteries' health over months and years. It remembers its place, size and span
// in the settings store, section "Graph".
class frmGraph : public Form {
    Q_OBJECT

public:
    explicit frmGraph(Globals &g);

    // The spans offered, in seconds, in the order of the list.
    static constexpr qint64 kSpans[] = {3600, 6 * 3600, 24 * 3600, 7 * 24 * 3600};

    // Controls
    QComboBox *cboSpan = nullptr;
    QLabel *lblLatest = nullptr;
    BatteryGraph *graph = nullptr;
    QLabel *lblPointer = nullptr;
    // Beside the spans: the batteries' health over the long record, in
    // place of the graph while it is pressed.
    QPushButton *cmdHealth = nullptr;
    QStackedWidget *views = nullptr;
    HealthGraph *health = nullptr;
    // Under the graph: the discharges of the span shown, a row each.
    DischargeTable *tblDischarges = nullptr;

    // The value at a time as the window tells it: time, charge, power
    // source and draw.
    static QString describe(const HistorySample &sample);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void placeBeforeFirstShow() override;

private:
    // The index of the shortest span that shows the whole history.
    int spanShowingAll() const;
    void refresh();
    void cboSpan_Change();
    void cmdHealth_Toggled(bool shown);
    void healthChanged();
    void listDischarges();
    void graph_PointedAt(qint64 time);

    Globals &g;
};

} // namespace ampelle
