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

// Where the battery history persists between runs. Samples are only ever
// added at the end, or the whole history is replaced.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    virtual LoadedHistory load() = 0;
    // Adds samples at the end; false when they could not be written.
    virtual bool append(const std::vector<HistorySample> &samples) = 0;
    // Replaces the whole history at once; false when that failed, and then
    // the stored history is as it was.
    virtual bool rewrite(const std::vector<HistorySample> &samples) = 0;
};

// The file <state home>/Ampelle/history, where the state home is
// $XDG_STATE_HOME or, by default, ~/.local/state (on Windows the local
// application data folder). With a folder given, the file lives there.
//
// An append writes whole lines only; a line cut short by a crash has no line
// break and is skipped when the file is read, and the next append starts on
// a fresh line. A rewrite goes to a new file that then replaces the old.
class HistoryFileStore : public HistoryStore {
public:
    explicit HistoryFileStore(QString folder = {});

    LoadedHistory load() override;
    bool append(const std::vector<HistorySample> &samples) override;
    bool rewrite(const std::vector<HistorySample> &samples) override;

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace ampelle
