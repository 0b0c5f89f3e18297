/*
 * Takes a window through loading, showing, hiding and unloading, and calls the matching hooks on
 * the way. The window registers with the window layer when constructed and leaves it when
 * unloaded, or when destroyed without having been unloaded. Position and size are kept in twips
 * and converted to pixels when applied. Show() and the desktop's activation event share m_active,
 * so that one activation does not run Form_Activate twice.
 */
#include "forms/form.h"

#include "forms/timer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>

#include <cmath>

namespace ampelle {

Form::Form(WindowLayer &windows, const QString &name)
    : m_windows(windows)
{
    setObjectName(name);
    // Unload() decides whether and when the form is deleted, so Qt must not do it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    m_hWnd = m_windows.registerWindow(this);
}

Form::~Form()
{
    if (!m_unloaded)
        m_windows.unregisterWindow(m_hWnd);
}

void Form::Load()
{
    if (m_loaded)
        return;
    // Set before the hook runs, so that a Show() called from within Form_Load does not load the
    // form again.
    m_loaded = true;
    Form_Load();
}

void Form::Show(Modality modality)
{
    if (m_unloaded)
        return;
    Load();
    if (!isVisible()) {
        if (!m_placed) {
            placeBeforeFirstShow();
            m_placed = true;
        }
        // What happens on activation comes first, so the window appears
        // where its activation puts it rather than jumping there afterwards.
        if (!m_active) {
            m_active = true;
            Form_Activate();
            // Form_Activate may itself unload the window, which is then unregistered and must not
            // be shown.
            if (m_unloaded)
                return;
        }
        if (modality == Modality::Modal)
            setWindowModality(Qt::ApplicationModal);
        m_windows.prepare(m_hWnd, m_inTaskbar, m_keptOnTop);
        QWidget::show();
    } else {
        raise();
        if (!m_active) {
            m_active = true;
            Form_Activate();
        }
    }
    // The caller waits here while events keep running, until Unload() emits the signal; Hide()
    // does not end the loop. If activation has already unloaded the window, the signal has passed
    // and waiting for it would never end.
    if (modality == Modality::Modal && !m_unloaded) {
        QEventLoop loop;
        connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Form::Hide()
{
    Load();
    QWidget::hide();
    m_active = false;
    m_hadFocus = false;
}

void Form::Unload()
{
    if (m_unloaded)
        return;
    // The hook runs while the window is still registered. The flag is set before hiding, so that
    // the loss of focus this causes does not run Form_Deactivate.
    Form_Unload();
    m_unloaded = true;
    stopTimers();
    QWidget::hide();
    m_windows.unregisterWindow(m_hWnd);
    emit unloaded();
    // Deletion is put off because one of the window's own handlers may still be on the call stack.
    if (m_deleteOnUnload)
        deleteLater();
}

void Form::stopTimers()
{
    for (Timer *timer : findChildren<Timer *>())
        timer->setEnabled(false);
}

void Form::setLeft(float left)
{
    m_twips.left = left;
    m_placed = true;
    applyGeometry();
}

void Form::setTop(float top)
{
    m_twips.top = top;
    m_placed = true;
    applyGeometry();
}

void Form::setWidth(float width)
{
    m_twips.width = width;
    applyGeometry();
}

void Form::setHeight(float height)
{
    m_twips.height = height;
    applyGeometry();
}

void Form::setGeometryTwips(const TwipsRect &twips)
{
    m_twips = twips;
    applyGeometry();
}

void Form::applyGeometry()
{
    // The client area at the position and size given; a frame, where the
    // window has one, lies around it.
    const QRect pixels = toPixels(m_twips);
    // The fixed size goes first, since the limits of the previous one would hold back the new
    // geometry.
    setFixedSize(pixels.size());
    setGeometry(pixels);
}

TwipsRect Form::screenTwips() const
{
    return toTwips(m_windows.primaryScreen());
}

void Form::centreOnScreen()
{
    const QRect area = m_windows.primaryScreen();
    if (area.isEmpty())
        return;
    const QRect pixels = toPixels(m_twips);
    // A half pixel rounds away from zero: a 401-pixel window on a 1920-pixel screen starting at 0
    // gets 1519 / 2.0 = 759.5, hence 760.
    const int left = area.x() + static_cast<int>(std::lround((area.width() - pixels.width()) / 2.0));
    const int top = area.y() + static_cast<int>(std::lround((area.height() - pixels.height()) / 2.0));
    m_twips.left = static_cast<float>(left * kTwipsPerPixelX);
    m_twips.top = static_cast<float>(top * kTwipsPerPixelY);
    m_placed = true;
    applyGeometry();
}

void Form::Form_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || m_unloaded)
        return;
    if (isActiveWindow()) {
        m_hadFocus = true;
        if (!m_active) {
            m_active = true;
            Form_Activate();
        }
    } else if (m_hadFocus) {
        m_hadFocus = false;
        m_active = false;
        Form_Deactivate();
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing a window by its close box unloads it.
    event->accept();
    Unload();
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPointF pos = event->position();
    Form_MouseMove(static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
        static_cast<float>(pos.x() * kTwipsPerPixelX), static_cast<float>(pos.y() * kTwipsPerPixelY));
}

} // namespace ampelle
