/*
 * Converts the text of a settings file into values addressed by "section/key", and back. Reading
 * goes line by line, with decodeName for headers and keys and unescapeValue for what follows the
 * "="; writing groups the values by section and passes them through encodeName and escapeValue.
 * The two directions must change together, since the reader has to undo whatever the writer
 * escapes. The reader also takes forms the writer does not make, such as comments and partly
 * quoted values. Comments do not reach the values, so text written from those values has none.
 */
#include "platform/settings_text.h"

#include <QList>

namespace ampelle {

namespace {

const QString kGeneral = QStringLiteral("General");

bool isPlainKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.';
}

// A key or section name: other characters as %XX of their UTF-8 bytes, and
// a "/" inside a key as "\".
QByteArray encodeName(const QString &name)
{
    // "%", "=" and "]" are escaped too, so the reader can split a line at its first "=" and end a
    // header at its first "]": "a b=é" becomes "a%20b%3D%C3%A9".
    QByteArray out;
    for (const char c : name.toUtf8()) {
        if (isPlainKeyCharacter(c))
            out += c;
        else if (c == '/')
            out += '\\';
        else
            out += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

// Undoes encodeName. A "%" too near the end for two digits, or followed by no hex number, stays a
// plain character: "50%" reads as "50%".
QString decodeName(const QByteArray &name)
{
    // Bytes are gathered before decoding, as one character may take several escapes: "%C3%A9" is a
    // single "é".
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        bool ok = false;
        const int byte = c == '%' && i + 2 < name.size() ? name.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += c == '\\' ? '/' : c;
        }
    }
    return QString::fromUtf8(bytes);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Whether the value is one quoted string, as this file's writer quotes a
// value: it opens with a quote, and the quote that closes it ends it (blanks
// or a comment may follow).
bool whollyQuoted(const QString &text)
{
    if (!text.startsWith(u'"'))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // An escaped character is stepped over, so \" does not close the string.
            ++i;
        } else if (text[i] == u'"') {
            for (++i; i < text.size() && text[i].isSpace(); ++i) {}
            return i == text.size() || text[i] == u';' || text[i] == u'#';
        }
    }
    return false;
}

QString unescapeValue(const QString &text)
{
    QString out;
    // Quotes that do not hold the whole value are part of it, as a hand-
    // written command's quotes around an argument: they still keep blanks,
    // ";" and "#" inside them from being read as the value's end.
    const bool quotesKept = !whollyQuoted(text);
    bool quoted = false;
    // Blanks outside quotes count only between other characters.
    qsizetype keepTo = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            if (quotesKept)
                out += c;
            keepTo = out.size();
            continue;
        }
        if (!quoted && (c == u';' || c == u'#'))
            break;
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            switch (next.unicode()) {
            case 'n':
                out += u'\n';
                break;
            case 'r':
                out += u'\r';
                break;
            case 't':
                out += u'\t';
                break;
            case 'x': {
                char16_t code = 0;
                // Stops after four digits, the number escapeValue pads to, so "\x0001a" is the
                // character 1 followed by the letter "a".
                for (int digits = 0; digits < 4 && i + 1 < text.size() && hexDigit(text[i + 1]) >= 0; ++digits)
                    code = static_cast<char16_t>(code * 16 + hexDigit(text[++i]));
                out += QChar(code);
                break;
            }
            default:
                out += next;
            }
            // An escaped blank counts even at the end: a\t keeps its tab, where a bare one would
            // be cut off.
            keepTo = out.size();
            continue;
        }
        out += c;
        if (quoted || !c.isSpace())
            keepTo = out.size();
    }
    out.truncate(keepTo);
    if (out.startsWith(QLatin1String("@@")))
        out.remove(0, 1);
    return out;
}

QByteArray escapeValue(const QString &value)
{
    // A leading "@" is doubled, and unescapeValue takes one off a leading "@@": "@a" is written
    // "@@a" and "@@a" is written "@@@a", so both come back unchanged.
    QString text = value.startsWith(u'@') ? u'@' + value : value;
    // The empty check must come first, as front() and back() need a character. Without quotes, the
    // reader would drop blanks at the ends and stop at ";" or "#".
    const bool quote = !text.isEmpty()
        && (text.front().isSpace() || text.back().isSpace() || text.contains(u';') || text.contains(u'#')
            || text.contains(u',') || text.contains(u'"') || text.contains(u'='));
    QString out;
    for (const QChar c : std::as_const(text)) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Other control characters are padded to four digits, so a hex digit that follows in
            // the value is not read as part of the escape.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    if (quote)
        out = u'"' + out + u'"';
    return out.toUtf8();
}

} // namespace

// Where a key is given twice, the later line wins. Keys before the first header belong to no
// section, like those under [General].
SettingsText parseSettingsText(const QByteArray &text)
{
    SettingsText values;
    QString section;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // A header without its "]" takes the rest of the line as its name.
            const qsizetype end = line.indexOf(']');
            section = decodeName(line.mid(1, end < 0 ? -1 : end - 1).trimmed());
            if (section == kGeneral)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = decodeName(line.left(equals).trimmed());
        if (key.isEmpty())
            continue;
        values.insert(section.isEmpty() ? key : section + u'/' + key,
            unescapeValue(QString::fromUtf8(line.mid(equals + 1)).trimmed()));
    }
    return values;
}

QByteArray settingsTextBytes(const SettingsText &values)
{
    // By section, in the order of their names; keys of no section under
    // [General].
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Only the first "/" divides: "a/b/c" goes under [a] as "b\c", which decodeName turns back
        // into "b/c".
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? kGeneral : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        // A path with nothing before or after that "/" has no line that could hold it and is left
        // out.
        if (!section.isEmpty() && !key.isEmpty())
            sections[section].append({key, it.value()});
    }
    QByteArray out;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + encodeName(it.key()) + "]\n";
        for (const auto &[key, value] : std::as_const(it.value()))
            out += encodeName(key) + '=' + escapeValue(value) + '\n';
    }
    return out;
}

} // namespace ampelle
