#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace ampelle::test {

// The real program as a process of its own, in an environment without a
// display, a chosen Qt platform or a session manager, with a home, settings folder, runtime
// folder and power-supply folder of its own. The process is killed when the
// object goes, if it still runs.
struct ProgramProcess {
    explicit ProgramProcess(const QString &root)
        : root(root)
    {
        env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "SESSION_MANAGER"})
            env.remove(QString::fromLatin1(name));
        // The program's own English, whatever the language of the machine
        // that runs the tests; a test sets a language where it means one.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("AMPELLE_POWER_SUPPLY_DIR"), root + QStringLiteral("/power_supply"));
        env.insert(QStringLiteral("USER"), QStringLiteral("tester"));
        process.setProcessEnvironment(env);
    }

    ~ProgramProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void setEnv(const QString &name, const QString &value)
    {
        env.insert(name, value);
        process.setProcessEnvironment(env);
    }

    void start(const QStringList &arguments) { process.start(QStringLiteral(AMPELLE_PROGRAM), arguments); }

    // Runs to its end; false when it did not end within a minute.
    bool run(const QStringList &arguments)
    {
        start(arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    }

    QString root;
    QProcessEnvironment env;
    QProcess process;
};

} // namespace ampelle::test
