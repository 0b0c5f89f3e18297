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
// Whether the sample's values are all in the ranges a line may hold (a time
// after 1970, a percentage, an AC status, a draw of at most 10 kW or
// unknown): only such a sample is recorded, so that none the reader would
// refuse is written.
bool isStorable(const HistorySample &sample);
// The sample as a line holds it: the draw to a tenth of a watt, and unknown
// where no line can hold it. What a line reads as is in this form.
HistorySample asStored(const HistorySample &sample);
// Whether the two are one sample once written: a sample taken and the one
// its line reads back as are.
bool sameAsStored(const HistorySample &a, const HistorySample &b);

// What a read of the history file gave.
struct LoadedHistory {
    std::vector<HistorySample> samples; // in the file's order
    int skippedLines = 0;               // lines that were not samples, a torn last line included
    QString problem;                    // one line for the user when the file was missing or spoilt
    bool unreadable = false;            // the file is there but could not be read
};

// The samples of both, in time order, each once: a sample in both (the same
// time and the same values as a line holds them, sameAsStored()) is kept one
// time, as `a` has it; two different samples of the
// same second are both kept. Those earlier than `keepFrom` are left out.
std::vector<HistorySample> mergeHistories(
    const std::vector<HistorySample> &a, const std::vector<HistorySample> &b, qint64 keepFrom);

// The folder of the program's state: <state home>/Ampelle, where the state
// home is $XDG_STATE_HOME or, by default, ~/.local/state (on Windows the local
// application data folder).
QString stateFolder();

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
    // Why the last write that failed did, in a few words; empty when the
    // store cannot tell.
    virtual QString writeProblem() const { return {}; }
};

// The file <state home>/Ampelle/history, where the state home is
// $XDG_STATE_HOME or, by default, ~/.local/state (on Windows the user's local
// application data folder, %LOCALAPPDATA%). With a folder given, the file lives there.
//
// The folder and the files are the user's alone (0700 and 0600); a read
// narrows those an earlier version left open to others. Every read and write takes an advisory lock on the file
// history.lock beside it first. An append adds whole lines at the end, in append mode with one write. A rewrite reads
// the file again under the lock, merges it with the samples given and writes a new file that then replaces the old. A
// line that is no sample (a later version's, or one this program cannot read) is written back as it was, after the
// sample that stood before it, and goes when that sample grows too old; a last line cut short by a crash is closed by
// the next write, marked when it would read as a sample with its values cut. The new file of a rewrite takes the old
// one's place only once it is on the disk whole: on a full disk the old file stays as it was.
class HistoryFileStore : public HistoryStore {
public:
    explicit HistoryFileStore(QString folder = {});

    LoadedHistory load() override;
    bool append(const std::vector<HistorySample> &samples) override;
    std::optional<std::vector<HistorySample>> rewrite(
        const std::vector<HistorySample> &samples, qint64 keepFrom) override;

    QString writeProblem() const override { return m_writeProblem; }

    QString path() const { return m_path; }

private:
    bool makeFolder();
    // Keeps why a write failed; false.
    bool failed(const QString &why);
    std::optional<std::vector<HistorySample>> rewriteLocked(const std::vector<HistorySample> &samples, qint64 keepFrom);

    QString m_path;
    QString m_writeProblem;
};

} // namespace ampelle
