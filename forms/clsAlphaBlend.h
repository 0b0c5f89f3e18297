#pragma once

#include "forms/window_layer.h"

namespace ampelle {

// Constant-alpha translucency for one window at a time. Setting Transparent
// to true makes the stored window layered and applies the stored alpha.
class clsAlphaBlend {
public:
    explicit clsAlphaBlend(WindowLayer &windows);

    void sethWnd(HWND hWnd) { m_hWnd = hWnd; }
    void setOpacity(quint8 alpha) { m_alpha = alpha; }
    void setTransparent(bool transparent);

private:
    WindowLayer &m_windows;
    HWND m_hWnd = 0;
    quint8 m_alpha = 0;
    bool m_transparent = false;
};

} // namespace ampelle
