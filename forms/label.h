#pragma once

#include "forms/colour.h"
#include "forms/twips_placed.h"

#include <QLabel>

namespace ampelle {

// A text label placed in twips, with a text colour and a background colour
// given as stored colour values, and an opaque or transparent background.
class Label : public QLabel, public TwipsPlaced<Label> {
    Q_OBJECT

public:
    explicit Label(QWidget *parent, const QString &name = {});

    QString Caption() const { return text(); }
    // Setting a caption, a colour or the background to what it is already
    // repaints nothing.
    void setCaption(const QString &caption)
    {
        if (caption != text())
            setText(caption);
    }

    OleColour ForeColor() const { return m_foreColour; }
    void setForeColor(OleColour colour);
    OleColour BackColor() const { return m_backColour; }
    void setBackColor(OleColour colour);
    void setTransparent(bool transparent);

private:
    void applyColours();

    OleColour m_foreColour = kSysButtonText;
    OleColour m_backColour = kSysButtonFace;
    bool m_transparent = false;
};

} // namespace ampelle
