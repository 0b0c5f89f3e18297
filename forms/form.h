#pragma once

#include "forms/twips.h"
#include "forms/window_layer.h"

#include <QWidget>

namespace ampelle {

// A top-level window with the life of a form: it is loaded (created, with
// Form_Load run once), shown modeless or modal, hidden, and unloaded, which
// runs Form_Unload, stops its timers and discards it. Geometry is in twips;
// for the borderless windows the outer size is the client size.
//
// Activation: each Show() of a window that is not already active runs
// Form_Activate, also for windows shown without taking the keyboard focus
// (they never become the system's active window, yet what they do on
// activation must still happen each time they are shown). A window that
// really had the focus and loses it runs Form_Deactivate, and runs
// Form_Activate again when it gets the focus back.
class Form : public QWidget {
    Q_OBJECT

public:
    enum class Modality { Modeless, Modal };

    Form(WindowLayer &windows, const QString &name);
    ~Form() override;

    // Runs Form_Load once; the holder calls it right after creating the form.
    void Load();
    void Show(Modality modality = Modality::Modeless);
    void Hide();
    // Runs Form_Unload, hides the window, stops its timers and deletes it
    // once control is back in the event loop. Unloading twice does nothing.
    void Unload();
    // A window that owns others can stay in memory once unloaded, so that
    // unloading it does not take down the windows it created.
    void setDeleteOnUnload(bool deleteOnUnload) { m_deleteOnUnload = deleteOnUnload; }

    bool Visible() const { return isVisible(); }
    bool isUnloaded() const { return m_unloaded; }
    HWND hWnd() const { return m_hWnd; }
    QString Name() const { return objectName(); }

    float Left() const { return m_twips.left; }
    float Top() const { return m_twips.top; }
    float Width() const { return m_twips.width; }
    float Height() const { return m_twips.height; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    // Left and top of the window, width and height of its client area.
    void setGeometryTwips(const TwipsRect &twips);

    // Centres the window on the whole primary screen, at whole pixels.
    void centreOnScreen();
    // The primary screen in twips, its origin included.
    TwipsRect screenTwips() const;

    // What the desktop is asked for before each showing: an entry in its
    // taskbar and pager (the default), and a place above ordinary windows
    // from the moment the window appears (off by default).
    void setShowInTaskbar(bool inTaskbar) { m_inTaskbar = inTaskbar; }
    void setKeptOnTop(bool onTop) { m_keptOnTop = onTop; }

    // Pointer movement over the window, or a tray message for the window that
    // added the icon: button state, shift state and the position in twips.
    virtual void Form_MouseMove(int button, int shift, float x, float y);

    // A window that steps out of the pointer's way and fades back keeps the
    // opacity last asked of it as the target of that fade, and is not made
    // more opaque while it is out of the way. Only the meter does this.
    virtual bool fadesOutOfPointersWay() const { return false; }

signals:
    void unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}

    // Called before the window is first shown when it has not been placed
    // explicitly; the default centres it.
    virtual void placeBeforeFirstShow() { centreOnScreen(); }

    WindowLayer &windows() const { return m_windows; }

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyGeometry();
    void stopTimers();

    WindowLayer &m_windows;
    HWND m_hWnd = 0;
    TwipsRect m_twips;
    bool m_placed = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_active = false;
    bool m_hadFocus = false;
    bool m_deleteOnUnload = true;
    bool m_inTaskbar = true;
    bool m_keptOnTop = false;
};

} // namespace ampelle
