#include "core/frmMeter.h"

#include "graph/frmGraph.h"

#include <QAction>

namespace ampelle {

void frmMeter::openLineGraph(bool takeFocus)
{
    frmGraph *graph = m_frmGraph.get();
    graph->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    graph->Show();
}

void frmMeter::closeLineGraph()
{
    if (frmGraph *graph = m_frmGraph.existing())
        graph->Unload();
}

void frmMeter::frmGraph_Unloaded()
{
    // Closed by its close box: the mark and the stored key follow, as if the
    // item had been chosen. Closed by the menu, the mark is already off.
    if (mPopLineGraph->isChecked())
        mPopLineGraph_Click();
}

} // namespace ampelle
