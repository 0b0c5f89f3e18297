#include "platform/time_left_estimator.h"

#include <QTest>

using namespace ampelle;

class TestTimeLeftEstimator : public QObject {
    Q_OBJECT

private slots:
    // Sequences of readings two seconds apart from batteries holding 50 Wh
    // (18000 s at 10 W): "W*N" is N readings telling a draw of W watts while
    // draining, "mains*N" readings on mains, "none*N" readings without a
    // draw while the batteries drain at 10 W (the only readings whose
    // content falls), "sleep:S" S seconds without readings. The typical draw
    // is the history's (0 for none). The time after the last reading lies
    // within the bounds.
    void sequences_data()
    {
        QTest::addColumn<QString>("readings");
        QTest::addColumn<double>("typical");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");

        const int exact = 18000;
        QTest::newRow("steady, the first reading") << "10" << 0.0 << exact << exact;
        QTest::newRow("steady for a minute") << "10*30" << 0.0 << exact << exact;
        QTest::newRow("steady, jittering") << "9*10 11*10 9*10 11*10" << 0.0 << 17800 << 18200;
        QTest::newRow("zeros after unplugging") << "mains*3 0*10" << 0.0 << -1 << -1;
        // The first draws told after the cable was pulled are held back.
        QTest::newRow("zeros, then the first draws") << "mains*3 0*10 10*5" << 0.0 << -1 << -1;
        QTest::newRow("zeros, then steady") << "mains*3 0*10 10*6" << 0.0 << exact << exact;
        QTest::newRow("zeros, a low first draw, then steady") << "mains*3 0*10 2.5*4 10*2" << 0.0 << exact << exact;
        QTest::newRow("zeros with a history") << "mains*3 0*10" << 8.0 << 22500 << 22500;
        // 15 s of the typical 20 W beside the first reading's 2 s of 10 W.
        QTest::newRow("the history beside the first reading") << "mains*3 10*6" << 20.0 << 9563 << 9563;
        QTest::newRow("the history fades") << "mains*3 10*200" << 8.0 << exact << 18150;
        // Two minutes of 10 W outweigh the typical 8 W eight times.
        QTest::newRow("the history beside a known draw at start") << "10*60" << 8.0 << 18400 << 18420;
        // A spike counts as twice the draw, for one reading of five minutes.
        QTest::newRow("one spike") << "10*150 60" << 0.0 << 17850 << 17900;
        QTest::newRow("one spike, then steady") << "10*150 60 10*30" << 0.0 << 17850 << exact;
        QTest::newRow("a burst of a minute") << "10*150 35*30" << 0.0 << 14500 << 16000;
        // Past halfway to the new time within five minutes, there in fifteen.
        QTest::newRow("a lasting change") << "10*150 30*150" << 0.0 << 6000 << 9000;
        QTest::newRow("a lasting change, settled") << "10*150 30*450" << 0.0 << 6000 << 6300;
        QTest::newRow("a lasting fall") << "30*150 10*450" << 0.0 << 16000 << exact;
        // Readings far beyond the average for five minutes are the draw.
        QTest::newRow("a leap") << "5*150 100*151" << 0.0 << 1800 << 1800;
        QTest::newRow("a resume, held back") << "10*150 sleep:1800 25*5" << 0.0 << exact << exact;
        QTest::newRow("a resume, then steady") << "10*150 sleep:1800 25*5 10*20" << 0.0 << exact << exact;
        QTest::newRow("a resume without readings before") << "mains*3 sleep:1800 25*5" << 0.0 << -1 << -1;
        QTest::newRow("on mains") << "10*30 mains" << 8.0 << -1 << -1;
        QTest::newRow("a source change, held back") << "10*150 mains*5 20*5" << 0.0 << -1 << -1;
        QTest::newRow("a source change, then steady") << "10*150 mains*5 20*6" << 0.0 << 9000 << 9000;
        QTest::newRow("a source change with a history") << "10*150 mains*5 0*3" << 10.0 << exact << exact;
        QTest::newRow("unknown draw") << "none*30" << 0.0 << -1 << -1;
        QTest::newRow("unknown draw, under two minutes") << "none*60" << 0.0 << -1 << -1;
        // 49.667 Wh left after 120 s at 10 W.
        QTest::newRow("unknown draw, from the content's fall") << "none*61" << 0.0 << 17880 << 17880;
        QTest::newRow("unknown draw with a history") << "none*30" << 8.0 << 22425 << 22430;
        QTest::newRow("tiny draw") << "0.05*5" << 0.0 << -1 << -1;
        QTest::newRow("draw of 0.1 W") << "0.1*5" << 0.0 << 1800000 << 1800000;
    }

    void sequences()
    {
        QFETCH(QString, readings);
        QFETCH(double, typical);
        QFETCH(int, shortest);
        QFETCH(int, longest);

        TimeLeftEstimator estimator;
        estimator.setTypicalDraw(typical);
        double time = 1000;
        double content = 50;
        for (const QString &step : readings.split(u' ')) {
            if (step.startsWith(QLatin1String("sleep:"))) {
                time += step.mid(6).toDouble();
                continue;
            }
            const QStringList parts = step.split(u'*');
            const int count = parts.size() > 1 ? parts[1].toInt() : 1;
            QVERIFY(count > 0);
            for (int i = 0; i < count; ++i) {
                const bool mains = parts[0] == QLatin1String("mains");
                const bool none = parts[0] == QLatin1String("none");
                const double draw = mains || none ? -1 : parts[0].toDouble();
                estimator.add({time, !mains, content, draw, true});
                if (none)
                    content -= 10.0 * TimeLeftEstimator::kTickSeconds / 3600;
                time += TimeLeftEstimator::kTickSeconds;
            }
        }
        const int seconds = estimator.seconds();
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
    }

    // The smoothed draw is the readings' alone, never the history's.
    void smoothedDrawIsTheReadingsOwn()
    {
        TimeLeftEstimator estimator;
        estimator.setTypicalDraw(8);
        estimator.add({0, true, 50, 0, true});
        QCOMPARE(estimator.smoothedDraw(), -1.0);
        QCOMPARE(estimator.seconds(), 22500);
        estimator.add({2, true, 50, 12, true});
        QCOMPARE(estimator.smoothedDraw(), 12.0);
        estimator.startOver();
        QCOMPARE(estimator.smoothedDraw(), -1.0);
        QCOMPARE(estimator.typicalDraw(), 8.0);
    }

    // Charge and current: the time follows, the typical draw in watts does
    // not apply, and the least draw is 10 mA.
    void inAmperes()
    {
        TimeLeftEstimator estimator;
        estimator.setTypicalDraw(8);
        estimator.add({0, true, 2, 0, false});
        QCOMPARE(estimator.seconds(), -1);
        estimator.add({2, true, 2, 0.5, false});
        QCOMPARE(estimator.seconds(), 14400);
        // Energy from now on: the readings in charge no longer count, and
        // the typical 8 W stands beside the first 0.5 W: 2 Wh at 7.12 W.
        estimator.add({4, true, 2, 0.5, true});
        QCOMPARE(estimator.seconds(), 1012);
        estimator.startOver();
        estimator.add({0, true, 2, 0.009, false});
        QCOMPARE(estimator.seconds(), -1);
    }
};

QTEST_GUILESS_MAIN(TestTimeLeftEstimator)
#include "tst_time_left_estimator.moc"
