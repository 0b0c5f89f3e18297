#pragma once

#include "forms/colour.h"
#include "forms/twips_placed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace ampelle {

// The controls of the dialogs, each placed in twips relative to its parent
// (a window or a frame). Labels are platform/label.h's Label.

// A check box whose state is a number: 0 unchecked, 1 checked. In a box
// with room for more than one line, a long caption wraps where the language
// lets a line break (at blanks, or between the characters of Chinese).
class CheckBox : public QCheckBox, public TwipsPlaced<CheckBox> {
    Q_OBJECT

public:
    CheckBox(QWidget *parent, const QString &name, const QString &caption);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    qint16 Value() const { return isChecked() ? 1 : 0; }
    // 1 checks the box; any other number clears it.
    void setValue(qint16 value) { setChecked(value == 1); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void wrapCaption();

    QString m_caption;
};

// A one-line text box without a length limit.
class TextBox : public QLineEdit, public TwipsPlaced<TextBox> {
    Q_OBJECT

public:
    TextBox(QWidget *parent, const QString &name);

    QString Text() const { return text(); }
    void setText(const QString &text) { QLineEdit::setText(text); }
};

// A drop-down list to choose one item from; each item carries a value.
class ComboBox : public QComboBox, public TwipsPlaced<ComboBox> {
    Q_OBJECT

public:
    ComboBox(QWidget *parent, const QString &name);
};

// A captioned frame that groups controls; their positions are relative to
// the frame's own top-left corner.
class Frame : public QGroupBox, public TwipsPlaced<Frame> {
    Q_OBJECT

public:
    Frame(QWidget *parent, const QString &name, const QString &caption);

    QString Caption() const { return title(); }
};

class CommandButton : public QPushButton, public TwipsPlaced<CommandButton> {
    Q_OBJECT

public:
    CommandButton(QWidget *parent, const QString &name, const QString &caption);

    QString Caption() const { return text(); }
};

// A straight one-pixel line between two points given in twips. It takes no
// mouse input.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(QWidget *parent, const QString &name);

    void setCoordinates(float x1, float y1, float x2, float y2);

    OleColour BorderColor() const { return m_colour; }
    void setBorderColor(OleColour colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    OleColour m_colour = kSysWindowText;
};

// A picture shown at its natural size from the control's top-left corner.
class Image : public QLabel, public TwipsPlaced<Image> {
    Q_OBJECT

public:
    Image(QWidget *parent, const QString &name);

    QPixmap Picture() const { return pixmap(); }
    void setPicture(const QPixmap &picture);
};

// Click and pointer-movement events of any control. A click is the left
// button pressed and released over the control. Movement reports the button
// state, the shift state and the position in twips, also with no button
// held down.
void onClick(QWidget *control, std::function<void()> handler);
void onMouseMove(QWidget *control, std::function<void(int button, int shift, float x, float y)> handler);

// The Qt pointer for a standard pointer number (0 default, 11 hourglass,
// 14 arrow with question mark); numbers without a pointer give the arrow.
Qt::CursorShape pointerShape(int pointer);
// Sets a control's own mouse pointer, shown whenever the pointer is over it.
void setMousePointer(QWidget *control, int pointer);

} // namespace ampelle
