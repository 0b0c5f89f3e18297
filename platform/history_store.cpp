#include "platform/history_store.h"

#include "platform/file_lock.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ampelle {

namespace {

// Any draw above this is a misread, not a laptop.
constexpr double kMostWatts = 10000;

const QByteArray kHeader = "# Ampelle battery history: seconds-since-epoch percent ac-status watts\n";
// Closes a last line cut short that would otherwise read as a sample with
// its values cut (a draw of "1" where "12.5" was being written).
const QByteArray kCutShortMark = " #cut-short";
// Where a line stands that no sample comes before.
constexpr qint64 kBeforeEverySample = std::numeric_limits<qint64>::min();

// A line of the file that is no sample, kept as it is after the sample
// that stood before it.
struct OtherLine {
    qint64 after;
    QByteArray text;
};

// What a history file's text holds.
struct FileText {
    std::vector<HistorySample> samples; // in the file's order
    std::vector<OtherLine> others;      // in the file's order
    int skippedLines = 0;               // lines that are no samples and no comments
    // The last line has no line break; it is the last of `others`.
    bool cutShort = false;
};

FileText readText(QByteArrayView text)
{
    FileText file;
    const QByteArrayView header = QByteArrayView(kHeader).chopped(1);
    qint64 after = kBeforeEverySample;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        const bool cutShort = end < 0;
        if (cutShort)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        const std::optional<HistorySample> sample = cutShort ? std::nullopt : parseHistoryLine(line);
        if (sample) {
            file.samples.push_back(*sample);
            after = sample->time;
            continue;
        }
        if (line == header || line.trimmed().isEmpty())
            continue;
        QByteArray kept = line.toByteArray();
        if (cutShort && parseHistoryLine(line))
            kept += kCutShortMark;
        file.others.push_back({after, kept});
        file.cutShort = cutShort;
        if (cutShort || !line.startsWith('#'))
            ++file.skippedLines;
    }
    return file;
}

} // namespace

QString stateFolder()
{
#ifdef _WIN32
    // The user's local application data folder (%LOCALAPPDATA%): the history
    // is this machine's battery's, which a roaming profile has no use for.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Ampelle");
#else
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory rules ignore a relative path.
    const QString home
        = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.local/state");
    return home + QStringLiteral("/Ampelle");
#endif
}

namespace {

QByteArray linesOf(const std::vector<HistorySample> &samples)
{
    QByteArray text;
    text.reserve(static_cast<qsizetype>(samples.size()) * 24);
    for (const HistorySample &s : samples)
        text += historyLine(s) + '\n';
    return text;
}

std::filesystem::path lockPath(const QString &historyPath)
{
    return QFileInfo(historyPath + QStringLiteral(".lock")).filesystemFilePath();
}

} // namespace

std::vector<HistorySample> mergeHistories(
    const std::vector<HistorySample> &a, const std::vector<HistorySample> &b, qint64 keepFrom)
{
    std::vector<HistorySample> all;
    all.reserve(a.size() + b.size());
    for (const auto *from : {&a, &b}) {
        for (const HistorySample &s : *from) {
            if (s.time >= keepFrom)
                all.push_back(s);
        }
    }
    std::stable_sort(
        all.begin(), all.end(), [](const HistorySample &x, const HistorySample &y) { return x.time < y.time; });
    std::vector<HistorySample> merged;
    merged.reserve(all.size());
    std::size_t sameSecond = 0; // where the samples of merged.back()'s second begin
    for (const HistorySample &s : all) {
        if (merged.empty() || merged.back().time != s.time)
            sameSecond = merged.size();
        if (std::none_of(merged.begin() + static_cast<std::ptrdiff_t>(sameSecond), merged.end(),
                [&](const HistorySample &kept) { return sameAsStored(kept, s); }))
            merged.push_back(s);
    }
    return merged;
}

QByteArray historyLine(const HistorySample &sample)
{
    QByteArray line = QByteArray::number(sample.time) + ' ' + QByteArray::number(sample.percent) + ' '
        + QByteArray::number(sample.acStatus) + ' ';
    // QByteArray::number never uses the locale's decimal separator.
    const double watts = asStored(sample).watts;
    line += watts >= 0 ? QByteArray::number(watts, 'f', 1) : QByteArray("-");
    return line;
}

std::optional<HistorySample> parseHistoryLine(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    if (fields.size() != 4 || fields[0].startsWith('#'))
        return std::nullopt;
    bool ok[3] = {};
    HistorySample s;
    s.time = fields[0].toLongLong(&ok[0]);
    s.percent = fields[1].toInt(&ok[1]);
    s.acStatus = fields[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    if (fields[3] != "-") {
        // Read in the C locale whatever the user's: "12,5" is no number here.
        bool number = false;
        s.watts = fields[3].toDouble(&number);
        if (!number || !s.drawKnown())
            return std::nullopt;
    }
    if (!isStorable(s))
        return std::nullopt;
    return asStored(s);
}

HistorySample asStored(const HistorySample &sample)
{
    HistorySample s = sample;
    const bool readable = s.drawKnown() && s.watts <= kMostWatts;
    s.watts = readable ? std::round(s.watts * 10) / 10 : HistorySample::kUnknownDraw;
    return s;
}

bool sameAsStored(const HistorySample &a, const HistorySample &b)
{
    return asStored(a) == asStored(b);
}

bool isStorable(const HistorySample &s)
{
    return s.time > 0 && s.percent >= 0 && s.percent <= 100 && (s.acStatus == 0 || s.acStatus == 1 || s.acStatus == 255)
        && (s.watts == HistorySample::kUnknownDraw
            || (std::isfinite(s.watts) && s.watts >= 0 && s.watts <= kMostWatts));
}

HistoryFileStore::HistoryFileStore(QString folder)
{
    if (folder.isEmpty())
        folder = stateFolder();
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
    // What earlier versions made readable by others is the user's alone
    // from now on: the history tells when the machine was used.
    const QFileInfo info(m_path);
    narrowPermissions(info.absolutePath(), kUserOnlyFolder);
    narrowPermissions(m_path, kUserOnlyFile);
    narrowPermissions(m_path + QStringLiteral(".lock"), kUserOnlyFile);
    // Read under the writers' lock so that no half-written line is seen;
    // where no lock can be had (a folder that cannot be written), the file
    // is read all the same.
    const FileLock lock(lockPath(m_path));
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.unreadable = true;
        loaded.problem = QStringLiteral("cannot read the battery history %1 (%2); starting an empty one")
                             .arg(m_path, file.errorString());
        return loaded;
    }
    const FileText text = readText(file.readAll());
    loaded.samples = text.samples;
    loaded.skippedLines = text.skippedLines;
    if (loaded.skippedLines > 0)
        loaded.problem
            = QStringLiteral("%1 line(s) of the battery history %2 are not samples; they are kept as they are")
                  .arg(loaded.skippedLines)
                  .arg(m_path);
    return loaded;
}

bool HistoryFileStore::append(const std::vector<HistorySample> &samples)
{
    if (samples.empty())
        return true;
    if (!makeFolder())
        return false;
    const FileLock lock(lockPath(m_path));
    if (!lock.held())
        return failed(QStringLiteral("its lock cannot be had"));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered, kUserOnlyFile))
        return failed(file.errorString());
    // The end of the file tells whether its last line was cut short and
    // when its last sample was taken.
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 4096);
    const QByteArray tailText = file.seek(size - tail) ? file.read(tail) : QByteArray();
    if (tailText.size() != tail)
        return failed(file.errorString());
    QByteArrayView end = tailText;
    if (tail < size)
        end = end.sliced(std::min(end.indexOf('\n') + 1, end.size()));
    const FileText last = readText(end);
    const auto latest = std::max_element(last.samples.begin(), last.samples.end(),
        [](const HistorySample &a, const HistorySample &b) { return a.time < b.time; });
    // Samples earlier than the file's last (another program's, or a clock
    // set back) are merged in, so that the file stays in time order.
    if (latest != last.samples.end() && samples.front().time < latest->time) {
        file.close();
        return rewriteLocked(samples, kBeforeEverySample).has_value();
    }
    QByteArray text;
    if (size > 0 && !tailText.endsWith('\n'))
        text = (last.cutShort && last.others.back().text.endsWith(kCutShortMark) ? kCutShortMark : QByteArray()) + '\n';
    if (size == 0)
        text = kHeader;
    text += linesOf(samples);
    // One write of whole lines in append mode: another program's appends
    // land before or after it, never inside. On a full disk what got out is
    // taken back (all writers hold the lock); where even that fails, it is a
    // last line cut short, closed by the next write.
    if (file.write(text) != text.size()) {
        const QString why = file.errorString();
        file.resize(size);
        return failed(why);
    }
    return true;
}

std::optional<std::vector<HistorySample>> HistoryFileStore::rewrite(
    const std::vector<HistorySample> &samples, qint64 keepFrom)
{
    if (!makeFolder())
        return std::nullopt;
    const FileLock lock(lockPath(m_path));
    if (!lock.held()) {
        failed(QStringLiteral("its lock cannot be had"));
        return std::nullopt;
    }
    return rewriteLocked(samples, keepFrom);
}

std::optional<std::vector<HistorySample>> HistoryFileStore::rewriteLocked(
    const std::vector<HistorySample> &samples, qint64 keepFrom)
{
    FileText stored;
    QFile current(m_path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            failed(current.errorString());
            return std::nullopt;
        }
        stored = readText(current.readAll());
        current.close();
    }
    std::vector<HistorySample> merged = mergeHistories(stored.samples, samples, keepFrom);
    std::vector<OtherLine> others;
    for (OtherLine &line : stored.others) {
        if (line.after == kBeforeEverySample || line.after >= keepFrom)
            others.push_back(std::move(line));
    }
    std::stable_sort(
        others.begin(), others.end(), [](const OtherLine &a, const OtherLine &b) { return a.after < b.after; });

    QByteArray text = kHeader;
    text.reserve(static_cast<qsizetype>(merged.size()) * 24 + 4096);
    auto other = others.begin();
    for (const HistorySample &s : merged) {
        for (; other != others.end() && other->after < s.time; ++other)
            text += other->text + '\n';
        text += historyLine(s) + '\n';
    }
    for (; other != others.end(); ++other)
        text += other->text + '\n';

    QString error;
    if (!replaceFileContents(m_path, text, kUserOnlyFile, &error)) {
        failed(error);
        return std::nullopt;
    }
    return merged;
}

bool HistoryFileStore::makeFolder()
{
    return makePrivateFolder(QFileInfo(m_path).absolutePath()) || failed(QStringLiteral("its folder cannot be made"));
}

bool HistoryFileStore::failed(const QString &why)
{
    m_writeProblem = QStringLiteral("%1: %2").arg(m_path, why);
    return false;
}

} // namespace ampelle
