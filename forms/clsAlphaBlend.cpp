#include "forms/clsAlphaBlend.h"

namespace ampelle {

clsAlphaBlend::clsAlphaBlend(WindowLayer &windows)
    : m_windows(windows)
{}

void clsAlphaBlend::setTransparent(bool transparent)
{
    m_transparent = transparent;
    if (!m_transparent)
        return; // nothing in the program makes a window opaque this way
    const qint32 style = m_windows.GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    m_windows.SetWindowLongA(m_hWnd, GWL_EXSTYLE, style | WS_EX_LAYERED);
    m_windows.SetLayeredWindowAttributes(m_hWnd, 0, m_alpha, LWA_ALPHA);
}

} // namespace ampelle
