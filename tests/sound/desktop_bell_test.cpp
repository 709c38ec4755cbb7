// The bell's thread against a sound whose calls the test holds, as a hung
// sound server would: the caller never waits, however long the sound
// does; nothing sounds once the bell is gone; a failed connection or sound
// is made anew at the next ring.

#include "platform/qt/desktop_bell.h"

#include <QtTest>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

using platform::qt::DesktopBell;
using Calls = std::vector<std::string>;

namespace {

// What the bell asked of the sound, each call noted as it began, and a
// gate that holds calls while it is shut. Shared with the sound, which may
// outlive the bell.
struct Log {
    std::mutex mutex;
    std::condition_variable changed;
    Calls calls;
    bool shut = false;
    int held = 0;
    // What open() and play() answer, in turn; true once these run out.
    std::deque<bool> opens, plays;

    template <typename Done>
    bool waitFor(Done done)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), done);
    }
    void setShut(bool s)
    {
        {
            const std::lock_guard lock(mutex);
            shut = s;
        }
        changed.notify_all();
    }
    Calls noted()
    {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

class HeldSound final : public platform::qt::Sound {
public:
    explicit HeldSound(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    bool open() override { return call("open", log_->opens); }
    bool play() override { return call("play", log_->plays); }
    void close() override
    {
        const std::lock_guard lock(log_->mutex);
        log_->calls.push_back("close");
        log_->changed.notify_all();
    }

private:
    bool call(const char* name, std::deque<bool>& answers)
    {
        std::unique_lock lock(log_->mutex);
        log_->calls.push_back(name);
        ++log_->held;
        log_->changed.notify_all();
        log_->changed.wait(lock, [this] { return !log_->shut; });
        --log_->held;
        const bool answer = answers.empty() || answers.front();
        if (!answers.empty())
            answers.pop_front();
        log_->changed.notify_all();
        return answer;
    }

    std::shared_ptr<Log> log_;
};

} // namespace

Q_DECLARE_METATYPE(Calls)

namespace QTest {
template <>
char* toString(const Calls& calls)
{
    std::string all;
    for (const std::string& c : calls)
        all += (all.empty() ? "" : ", ") + c;
    return qstrdup(all.c_str());
}
} // namespace QTest

class DesktopBellTest : public QObject {
    Q_OBJECT

private slots:
    // Held while connecting, or while starting a sound: ring() returns, and
    // so does the bell's end; once let go, the sound is closed and none of
    // the rings waiting then sounds. (A ring that waited on the sound would
    // hang this test.)
    void neverHoldsTheCaller_data()
    {
        QTest::addColumn<bool>("holdConnecting");
        QTest::addColumn<Calls>("calls");
        QTest::newRow("connecting") << true << Calls{"open", "close"};
        QTest::newRow("starting the sound") << false << Calls{"open", "play", "close"};
    }
    void neverHoldsTheCaller()
    {
        QFETCH(bool, holdConnecting);
        QFETCH(Calls, calls);
        auto log = std::make_shared<Log>();
        log->shut = holdConnecting;
        auto bell = std::make_unique<DesktopBell>(std::make_unique<HeldSound>(log));
        if (!holdConnecting) {
            QVERIFY(log->waitFor([&] { return log->calls.size() == 1 && log->held == 0; }));
            log->setShut(true);
            bell->ring();
        }
        QVERIFY(log->waitFor([&] { return log->held == 1; }));
        bell->ring();
        bell->ring();
        bell.reset();
        log->setShut(false);
        QVERIFY(log->waitFor([&] { return log->calls.back() == "close"; }));
        QCOMPARE(log->noted(), calls);
    }

    // Opening or playing fails (no server yet, or it went away): the next
    // ring connects anew and sounds.
    void failuresAreMadeGoodAtTheNextRing_data()
    {
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<Calls>("calls");
        QTest::newRow("connecting failed") << true << Calls{"open", "open", "play", "close"};
        QTest::newRow("playing failed") << false << Calls{"open", "play", "close", "open", "play", "close"};
    }
    void failuresAreMadeGoodAtTheNextRing()
    {
        QFETCH(bool, openFails);
        QFETCH(Calls, calls);
        auto log = std::make_shared<Log>();
        (openFails ? log->opens : log->plays).push_back(false);
        {
            DesktopBell bell(std::make_unique<HeldSound>(log));
            const int rings = openFails ? 1 : 2;
            for (int i = 0; i < rings; ++i)
                bell.ring();
            QVERIFY(log->waitFor([&] { return log->calls.size() == calls.size() - 1; }));
        }
        // The last call may still be under way, and the sound closed after.
        QVERIFY(log->waitFor([&] { return log->calls.back() == "close"; }));
        QCOMPARE(log->noted(), calls);
    }
};

QTEST_APPLESS_MAIN(DesktopBellTest)
#include "desktop_bell_test.moc"
