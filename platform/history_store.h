#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace ampelle {

// One recorded moment of the battery.
struct HistorySample {
    static constexpr double kUnknownDraw = -1.0;

    qint64 time = 0;             // seconds since 1970-01-01 00:00 UTC
    int percent = 0;             // 0..100
    int acStatus = 0;            // 0 on battery, 1 on mains, 255 unknown
    double watts = kUnknownDraw; // the batteries' draw; negative when unknown

    bool drawKnown() const { return watts >= 0; }
    friend bool operator==(const HistorySample &, const HistorySample &) = default;
};

// The history file's text, one sample a line, fields separated by one blank:
//
//   <seconds since the epoch> <percent> <AC status> <watts or ->
//   1766390400 80 0 12.5
//
// Numbers are written and read with '.' as the decimal point whatever the
// locale. Lines starting with '#' are comments.
QByteArray historyLine(const HistorySample &sample);
// The sample of one line (without its line break); nullopt for a line that
// is not one, such as a comment or text cut short.
std::optional<HistorySample> parseHistoryLine(QByteArrayView line);

// What a read of the history file gave.
struct LoadedHistory {
    std::vector<HistorySample> samples; // in the file's order
    int skippedLines = 0;               // lines that were not samples, a torn last line included
    QString problem;                    // one line for the user when the file was missing or spoilt
    bool unreadable = false;            // the file is there but could not be read
};

// The samples of both, in time order, each once: a sample in both (the same
// time and the same values) is kept one time; two different samples of the
// same second are both kept. Those earlier than `keepFrom` are left out.
std::vector<HistorySample> mergeHistories(
    const std::vector<HistorySample> &a, const std::vector<HistorySample> &b, qint64 keepFrom);

// Where the battery history persists between runs. More than one program
// may write the same store (one runs per display); neither loses what the
// other wrote.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    virtual LoadedHistory load() = 0;
    // Adds samples (in time order); false when they could not be written.
    // Where the store holds later samples already, they are merged in so the
    // store stays in time order.
    virtual bool append(const std::vector<HistorySample> &samples) = 0;
    // Replaces the stored history at once with what it holds merged with
    // `samples`, leaving out the samples older than `keepFrom`, and gives the
    // merged samples; nullopt when that failed, and then the stored history
    // is as it was.
    virtual std::optional<std::vector<HistorySample>> rewrite(
        const std::vector<HistorySample> &samples, qint64 keepFrom)
        = 0;
};

// The file <state home>/Ampelle/history, where the state home is
// $XDG_STATE_HOME or, by default, ~/.local/state (on Windows the user's local
// application data folder, %LOCALAPPDATA%). With a folder given, the file lives there.
//
// Every read and write takes an advisory lock on the file history.lock
// beside it first. An append adds whole lines at the end, in append mode with
// one write. A rewrite reads the file again under the lock, merges it with
// the samples given and writes a new file that then replaces the old. A line
// that is no sample (a later version's, or one this program cannot read) is
// written back as it was, after the sample that stood before it, and goes
// when that sample grows too old; a last line cut short by a crash is closed
// by the next write, marked when it would read as a sample with its values
// cut.
class HistoryFileStore : public HistoryStore {
public:
    explicit HistoryFileStore(QString folder = {});

    LoadedHistory load() override;
    bool append(const std::vector<HistorySample> &samples) override;
    std::optional<std::vector<HistorySample>> rewrite(
        const std::vector<HistorySample> &samples, qint64 keepFrom) override;

    QString path() const { return m_path; }

private:
    std::optional<std::vector<HistorySample>> rewriteLocked(const std::vector<HistorySample> &samples, qint64 keepFrom);

    QString m_path;
};

} // namespace ampelle
