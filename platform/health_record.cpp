/*
 * Keeps a text file of battery capacity with one reading a date. Both load() and add() cut the
 * file into raw lines and turn those into days last, so add() can write back lines it cannot
 * parse. add() holds the lock from its read to the replacement, so a writer that also takes the
 * lock cannot slip a line in between.
 */
#include "platform/health_record.h"

#include "platform/file_lock.h"
#include "platform/history_store.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

const QByteArray kHeader = "# Ampelle battery health: date full-Wh design-Wh cycles\n";
// No laptop's battery holds more; a larger size is no reading.
constexpr double kMostWh = 10000;

// The date a line begins with, whether or not the rest reads.
std::optional<QDate> dateOf(QByteArrayView line)
{
    // first() must not be asked for more than the line holds, hence the min; shorter text is
    // refused below.
    const QDate date
        = QDate::fromString(QString::fromLatin1(line.first(std::min<qsizetype>(line.size(), 10))), Qt::ISODate);
    // The date must end the line or be followed by a blank: "2027-01-011 43.50" has none.
    if (line.size() < 10 || !date.isValid() || (line.size() > 10 && line[10] != ' '))
        return std::nullopt;
    return date;
}

std::vector<QByteArray> linesOf(const QByteArray &text)
{
    std::vector<QByteArray> lines;
    // The split leaves an empty piece after the final line break; it is dropped here, and blank
    // lines with it.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            lines.push_back(line);
    }
    return lines;
}

std::vector<HealthDay> daysOf(const std::vector<QByteArray> &lines)
{
    std::vector<HealthDay> days;
    for (const QByteArray &line : lines) {
        if (const std::optional<HealthDay> day = parseHealthDayLine(line))
            days.push_back(*day);
    }
    // unique() compares neighbours only, so equal dates must be adjacent; the stable sort keeps
    // them in file order.
    std::stable_sort(days.begin(), days.end(), [](const HealthDay &a, const HealthDay &b) { return a.date < b.date; });
    // One day a date: the first line of it wins, as it does for add().
    days.erase(
        std::unique(days.begin(), days.end(), [](const HealthDay &a, const HealthDay &b) { return a.date == b.date; }),
        days.end());
    return days;
}

std::filesystem::path lockPath(const QString &path)
{
    return QFileInfo(path + QStringLiteral(".lock")).filesystemFilePath();
}

} // namespace

QByteArray healthDayLine(const HealthDay &day)
{
    return day.date.toString(Qt::ISODate).toLatin1() + ' ' + QByteArray::number(day.fullWh, 'f', 2) + ' '
        + QByteArray::number(day.designWh, 'f', 2) + ' '
        + (day.cycles >= 0 ? QByteArray::number(day.cycles) : QByteArray("-"));
}

std::optional<HealthDay> parseHealthDayLine(QByteArrayView line)
{
    const std::optional<QDate> date = dateOf(line);
    if (!date)
        return std::nullopt;
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    if (fields.size() < 4)
        return std::nullopt;
    HealthDay day;
    day.date = *date;
    bool ok[2] = {};
    day.fullWh = fields[1].toDouble(&ok[0]);
    day.designWh = fields[2].toDouble(&ok[1]);
    if (!ok[0] || !ok[1] || !std::isfinite(day.fullWh) || !std::isfinite(day.designWh) || day.fullWh <= 0
        || day.designWh <= 0 || day.fullWh > kMostWh || day.designWh > kMostWh)
        return std::nullopt;
    // "-" leaves cycles at -1; a written "-1" is refused.
    if (fields[3] != "-") {
        bool number = false;
        day.cycles = fields[3].toInt(&number);
        if (!number || day.cycles < 0)
            return std::nullopt;
    }
    return day;
}

HealthRecordFile::HealthRecordFile(QString folder)
{
    if (folder.isEmpty())
        folder = stateFolder();
    m_path = QDir(folder).filePath(QStringLiteral("health"));
}

std::vector<HealthDay> HealthRecordFile::load()
{
    QFile file(m_path);
    // A missing file and one that cannot be opened both give an empty list.
    if (!file.exists())
        return {};
    const FileLock lock(lockPath(m_path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return daysOf(linesOf(file.readAll()));
}

std::optional<std::vector<HealthDay>> HealthRecordFile::add(const HealthDay &day)
{
    if (!makePrivateFolder(QFileInfo(m_path).absolutePath()))
        return std::nullopt;
    const FileLock lock(lockPath(m_path));
    if (!lock.held())
        return std::nullopt;
    std::vector<QByteArray> lines;
    QFile file(m_path);
    if (file.exists()) {
        // Going on without the old lines would replace the whole record with this one day.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        lines = linesOf(file.readAll());
        file.close();
    }
    // The new line goes after every line of an earlier or the same date, so
    // the lines stay in date order and the others stay where they stood.
    auto place = lines.end();
    // No early break once the place is found: in a file out of order the same date may still
    // follow. With lines of the 1st, 3rd and 5th, the 4th goes before the 5th.
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        const std::optional<QDate> date = dateOf(*it);
        if (date == day.date)
            return daysOf(lines);
        if (date && *date > day.date && place == lines.end())
            place = it;
    }
    lines.insert(place, healthDayLine(day));

    QByteArray text;
    if (lines.empty() || lines.front() + '\n' != kHeader)
        text = kHeader;
    for (const QByteArray &line : lines)
        text += line + '\n';
    if (!replaceFileContents(m_path, text, kUserOnlyFile))
        return std::nullopt;
    // Parsed from the lines, so the new day comes back as written: 43.504 Wh as 43.50.
    return daysOf(lines);
}

} // namespace ampelle
