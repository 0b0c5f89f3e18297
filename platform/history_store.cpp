#include "platform/history_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace ampelle {

namespace {

// Any draw above this is a misread, not a laptop.
constexpr double kMostWatts = 10000;

const QByteArray kHeader = "# Ampelle battery history: seconds-since-epoch percent ac-status watts\n";

QString stateHome()
{
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory rules ignore a relative path.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

QByteArray linesOf(const std::vector<HistorySample> &samples)
{
    QByteArray text;
    text.reserve(static_cast<qsizetype>(samples.size()) * 24);
    for (const HistorySample &s : samples)
        text += historyLine(s) + '\n';
    return text;
}

} // namespace

QByteArray historyLine(const HistorySample &sample)
{
    QByteArray line = QByteArray::number(sample.time) + ' ' + QByteArray::number(sample.percent) + ' '
        + QByteArray::number(sample.acStatus) + ' ';
    // QByteArray::number never uses the locale's decimal separator.
    line += sample.drawKnown() ? QByteArray::number(sample.watts, 'f', 1) : QByteArray("-");
    return line;
}

std::optional<HistorySample> parseHistoryLine(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    if (fields.size() != 4 || fields[0].startsWith('#'))
        return std::nullopt;
    bool ok = false;
    HistorySample s;
    s.time = fields[0].toLongLong(&ok);
    if (!ok || s.time <= 0)
        return std::nullopt;
    s.percent = fields[1].toInt(&ok);
    if (!ok || s.percent < 0 || s.percent > 100)
        return std::nullopt;
    s.acStatus = fields[2].toInt(&ok);
    if (!ok || (s.acStatus != 0 && s.acStatus != 1 && s.acStatus != 255))
        return std::nullopt;
    if (fields[3] == "-") {
        s.watts = HistorySample::kUnknownDraw;
    } else {
        // Read in the C locale whatever the user's: "12,5" is no number here.
        s.watts = fields[3].toDouble(&ok);
        if (!ok || !std::isfinite(s.watts) || s.watts < 0 || s.watts > kMostWatts)
            return std::nullopt;
    }
    return s;
}

HistoryFileStore::HistoryFileStore(QString folder)
{
    if (folder.isEmpty())
        folder = stateHome() + QStringLiteral("/Ampelle");
    m_path = QDir(folder).filePath(QStringLiteral("history"));
}

LoadedHistory HistoryFileStore::load()
{
    LoadedHistory loaded;
    QFile file(m_path);
    if (!file.exists()) {
        loaded.problem = QStringLiteral("no battery history in %1 yet; starting an empty one").arg(m_path);
        return loaded;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.unreadable = true;
        loaded.problem = QStringLiteral("cannot read the battery history %1 (%2); starting an empty one")
                             .arg(m_path, file.errorString());
        return loaded;
    }
    const QByteArray text = file.readAll();
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            // Cut short by a crash while it was written.
            ++loaded.skippedLines;
            break;
        }
        const QByteArrayView line(text.constData() + start, end - start);
        if (const std::optional<HistorySample> sample = parseHistoryLine(line))
            loaded.samples.push_back(*sample);
        else if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            ++loaded.skippedLines;
        start = end + 1;
    }
    if (loaded.skippedLines > 0)
        loaded.problem = QStringLiteral("%1 line(s) of the battery history %2 were not samples and are skipped")
                             .arg(loaded.skippedLines)
                             .arg(m_path);
    return loaded;
}

bool HistoryFileStore::append(const std::vector<HistorySample> &samples)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // A torn last line is cut off first: completed by the line break of the
    // next sample it could read as a sample with wrong values.
    const qint64 size = file.size();
    if (size > 0) {
        const qint64 tail = std::min<qint64>(size, 4096);
        if (!file.seek(size - tail))
            return false;
        const QByteArray end = file.read(tail);
        if (!end.endsWith('\n')) {
            const qsizetype lastBreak = end.lastIndexOf('\n');
            // A line longer than the tail is no sample anyway: it is closed.
            if (lastBreak >= 0 || size == tail) {
                if (!file.resize(size - tail + lastBreak + 1))
                    return false;
            } else if (!file.seek(size) || !file.putChar('\n')) {
                return false;
            }
        }
    }
    QByteArray text;
    if (file.size() == 0)
        text = kHeader;
    text += linesOf(samples);
    return file.seek(file.size()) && file.write(text) == text.size() && file.flush();
}

bool HistoryFileStore::rewrite(const std::vector<HistorySample> &samples)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = kHeader + linesOf(samples);
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ampelle
