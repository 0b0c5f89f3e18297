#include "forms/dialog_controls.h"

#include "forms/shell.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace ampelle {

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption)
    : QCheckBox(parent)
{
    setObjectName(name);
    setCaption(caption);
}

void CheckBox::setCaption(const QString &caption)
{
    // The unwrapped caption is kept apart from the text on show, because each wrapping has to
    // start from the original and not from line breaks put in for an earlier width.
    m_caption = caption;
    wrapCaption();
}

void CheckBox::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    wrapCaption();
}

void CheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    // A new font or style can change the width of the words or of the indicator without any resize
    // event, so the line breaks have to be worked out again here.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        wrapCaption();
}

void CheckBox::wrapCaption()
{
    // A Qt check box draws its text on one line unless the text holds line
    // breaks, so put them in where the words no longer fit.
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator and the gap beside it use up part of the width; the words get what is left.
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const int room = width() - indicator;
    const QFontMetrics metrics = fontMetrics();
    // A box one line high keeps its caption on that line.
    if (height() < 2 * metrics.lineSpacing()) {
        if (text() != m_caption)
            QCheckBox::setText(m_caption);
        return;
    }
    // The pieces between the places where a line may break: after a blank
    // in most languages, between any two characters in Chinese or Japanese.
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, m_caption);
    // toNextBoundary() returns -1 once the end is passed, which stops the loop. An empty caption
    // yields no pieces and ends up as empty text.
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0; start = end, end = breaks.toNextBoundary())
        pieces.append(m_caption.mid(start, end - start));
    QString wrapped;
    QString line;
    for (const QString &piece : pieces) {
        const QString longer = line + piece;
        // A piece goes to a new line when adding it would exceed the room. With room for ten
        // characters of equal width, "Show all windows" becomes "Show all" and "windows". The
        // blank at the end is not measured, so it cannot push out a word that just fits. A piece
        // wider than the room is still accepted on an empty line, which avoids a blank line before
        // it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > room) {
            wrapped += line.trimmed() + u'\n';
            line = piece;
        } else {
            line = longer;
        }
    }
    wrapped += line.trimmed();
    if (wrapped != text())
        QCheckBox::setText(wrapped);
}

TextBox::TextBox(QWidget *parent, const QString &name)
    : QLineEdit(parent)
{
    setObjectName(name);
    // Qt's own default would cut the text off at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

ComboBox::ComboBox(QWidget *parent, const QString &name)
    : QComboBox(parent)
{
    setObjectName(name);
}

Frame::Frame(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
}

CommandButton::CommandButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
}

Line::Line(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    setObjectName(name);
    // Mouse events go to whatever lies beneath. This matters for a slanted line, whose widget
    // covers the whole rectangle between its end points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setCoordinates(float x1, float y1, float x2, float y2)
{
    const auto pixel = [](float twips, int perPixel) { return static_cast<int>(std::lround(twips / perPixel)); };
    const QPoint from(pixel(x1, kTwipsPerPixelX), pixel(y1, kTwipsPerPixelY));
    const QPoint to(pixel(x2, kTwipsPerPixelX), pixel(y2, kTwipsPerPixelY));
    // The widget spans both end points, so even a horizontal line is one
    // pixel high.
    const QRect bounds = QRect(from, to).normalized();
    m_from = from - bounds.topLeft();
    m_to = to - bounds.topLeft();
    setGeometry(bounds);
    update();
}

void Line::setBorderColor(OleColour colour)
{
    m_colour = colour;
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A pen of width 0 is cosmetic: it stays one pixel wide under any painter scaling.
    painter.setPen(QPen(toQColor(m_colour), 0));
    painter.drawLine(m_from, m_to);
}

Image::Image(QWidget *parent, const QString &name)
    : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
}

namespace {

// Turns the Qt mouse events of one control into its click and move handlers.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(QWidget *control)
        : QObject(control)
        , m_control(control)
    {
        control->installEventFilter(this);
    }

    static ControlEvents *of(QWidget *control)
    {
        if (auto *events = control->findChild<ControlEvents *>(QString(), Qt::FindDirectChildrenOnly))
            return events;
        return new ControlEvents(control);
    }

    std::function<void()> click;
    std::function<void(int, int, float, float)> move;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_pressed = true;
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            const bool wasPressed = m_pressed;
            m_pressed = false;
            // Qt sends the release to the control that took the press even if the pointer has
            // since left it, so the position must be checked as well. The pressed state is already
            // cleared when the handler runs, and stays so if the handler opens a window.
            if (wasPressed && m_control->rect().contains(mouse->position().toPoint()) && click)
                click();
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (move) {
                const QPointF pos = mouse->position();
                move(static_cast<int>(mouse->buttons()), static_cast<int>(mouse->modifiers()),
                    static_cast<float>(pos.x() * kTwipsPerPixelX), static_cast<float>(pos.y() * kTwipsPerPixelY));
            }
            break;
        }
        default:
            break;
        }
        // Returning false passes the event on, so the control still reacts in its usual way.
        return false;
    }

private:
    QWidget *m_control;
    bool m_pressed = false;
};

} // namespace

void onClick(QWidget *control, std::function<void()> handler)
{
    ControlEvents::of(control)->click = std::move(handler);
}

void onMouseMove(QWidget *control, std::function<void(int button, int shift, float x, float y)> handler)
{
    // Without tracking, Qt reports movement only while a button is held down.
    control->setMouseTracking(true);
    ControlEvents::of(control)->move = std::move(handler);
}

Qt::CursorShape pointerShape(int pointer)
{
    switch (pointer) {
    case kPointerHourglass:
        return Qt::WaitCursor;
    case kPointerArrowQuestion:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void setMousePointer(QWidget *control, int pointer)
{
    // Unsetting the cursor lets the control show its parent's pointer again, whereas
    // pointerShape() would pin it to the arrow.
    if (pointer == kPointerDefault)
        control->unsetCursor();
    else
        control->setCursor(pointerShape(pointer));
}

} // namespace ampelle
