// A stored colour text to the colour the meter paints, as the meter converts
// it: the first and last digit pairs exchanged, read as a hexadecimal number.
// Any text: no crash, no undefined behaviour, only the documented errors, and
// for a proper colour text exactly its red, green and blue.
#include "core/frmMeter.h"
#include "forms/colour.h"
#include "forms/convert.h"
#include "platform/error.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace ampelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const OleColour colour = hexToInt32(frmMeter::SwapColourBytes(text));
        // At most six digits: never a system colour reference.
        if (colour < 0 || colour > 0xffffff)
            std::abort();
        if (isColourText(text)) {
            bool ok = false;
            const int red = text.mid(0, 2).toInt(&ok, 16);
            const int green = text.mid(2, 2).toInt(&ok, 16);
            const int blue = text.mid(4, 2).toInt(&ok, 16);
            if (colour != rgbColour(red, green, blue))
                std::abort();
        }
    } catch (const Error &e) {
        if (isColourText(text))
            std::abort();
        if (e.number() != kErrTypeMismatch && e.number() != kErrOverflow)
            std::abort();
    }
    return 0;
}
