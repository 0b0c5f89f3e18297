#pragma once

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace ampelle::test {

// Switches the C library and Qt to a German locale, whose decimal
// separator is a comma, and back. Where the system has no German locale it
// is compiled into a scratch folder with localedef. available() is false
// when neither works.
class DecimalCommaLocale {
public:
    DecimalCommaLocale()
    {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            m_folder = std::make_unique<QTemporaryDir>();
            QProcess::execute(QStringLiteral("localedef"),
                {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                    m_folder->filePath(QStringLiteral("de_DE.UTF-8"))});
            qputenv("LOCPATH", m_folder->path().toLocal8Bit());
        }
        m_available = std::setlocale(LC_ALL, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',';
        std::setlocale(LC_ALL, "C");
    }
    ~DecimalCommaLocale() { leave(); }

    bool available() const { return m_available; }

    void enter()
    {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void leave()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_available = false;
};

} // namespace ampelle::test
