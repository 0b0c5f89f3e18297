#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace ampelle {

// The program's texts and Qt's own (the standard buttons, the command line's
// errors) in the user's language. A child of the application object, which
// it installs its catalogues on while it lives.
class Translations : public QObject {
    Q_OBJECT

public:
    // The catalogues of the first of the languages that the program has, out
    // of the given folders; none where an English one comes first.
    Translations(const QStringList &languages, const QStringList &folders, QObject *application);
    // In the desktop's languages, from the folders beside the program.
    explicit Translations(QObject *application);
    ~Translations() override;

    // The language shown, as its catalogue is named ("de", "pt_BR"); empty
    // for the program's own English.
    QString language() const { return m_language; }

    // The languages the desktop asks for, first choice first (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG); none where the messages' locale is C or
    // POSIX, which keeps the program's own texts, as the C library does.
    static QStringList desktopLanguages();
    // Where the program's catalogues are looked for: beside it in a build
    // folder, and in the installed share folder.
    static QStringList programFolders();

private:
    QTranslator m_own;
    QTranslator m_qt;
    QString m_language;
};

} // namespace ampelle
