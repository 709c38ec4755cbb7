// Where the program looks for the sound server, its cookie and the bell's
// sound file, in small homes and runtime folders made for each row. A
// wrong answer connects where the user did not send it, or lets the sound
// server's library make a cookie file or start a server.

#include "platform/qt/canberra_sound.h"
#include "platform/qt/sound_server.h"

#include <QtTest>

#include <map>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform::qt;

namespace {

// A folder holding the row's files and sockets, and the row's environment,
// "{}" in either standing for the folder.
class Fixture {
public:
    // Each environment entry is split at its first '=' into a name and a value, the value with
    // "{}" put in; each made entry is "kind:path", and its folders are made first, so
    // "socket:{}/run/pulse/native" becomes a bound socket and anything else an empty file.
    Fixture(const QStringList& environment, const QStringList& made)
    {
        for (const QString& e : environment) {
            const qsizetype eq = e.indexOf('=');
            env_[e.left(eq).toStdString()] = here(e.mid(eq + 1));
        }
        for (const QString& m : made) {
            // The second colon-separated field is the path, so "file:{}/home/.pulse-cookie" gives
            // the temporary folder's path followed by "/home/.pulse-cookie".
            const QString path = here(m.section(':', 1)).c_str();
            QDir().mkpath(QFileInfo(path).path());
            if (m.startsWith("socket:"))
                makeSocket(path.toStdString());
            else
                QFile(path).open(QIODevice::WriteOnly);
        }
    }

    // The lookup answers nullptr for names the row does not set, as for unset variables; it points
    // into env_, which nothing changes after construction, so the fixture must outlive the
    // returned Environment.
    Environment get() const
    {
        return [this](const char* name) -> const char* {
            const auto found = env_.find(name);
            return found == env_.end() ? nullptr : found->second.c_str();
        };
    }

    // Expected answers go through this too, so a row can write "{}" where the temporary folder's
    // path will be.
    std::string here(const QString& text) const { return QString(text).replace("{}", dir_.path()).toStdString(); }

private:
    // Binding leaves a socket file on disk after close, so the path exists as a socket nobody
    // listens on; the path is cut to leave the zero-filled last byte of sun_path as its
    // terminator.
    static void makeSocket(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        close(s);
    }

    QTemporaryDir dir_;
    std::map<std::string, std::string> env_;
};

// Absent settings read "no server"; present ones read as "NAME=value" pairs joined by spaces, so
// settings with no entries read as the empty string.
QString shown(const std::optional<Settings>& settings)
{
    if (!settings)
        return "no server";
    QStringList all;
    for (const auto& [name, value] : *settings)
        all << QString::fromStdString(name + "=" + value);
    return all.join(' ');
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    // The third column is the text shown() should give, with "{}" for the folder.
    void settings_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("lacking");
        const QStringList home{"HOME={}/home"};
        const QString server = "PULSE_SERVER=unix:{}/run/pulse/native";
        QTest::newRow("no runtime folder") << home << QStringList{} << "no server";
        QTest::newRow("no server in the runtime folder")
            << home + QStringList{"XDG_RUNTIME_DIR={}/run"} << QStringList{"file:{}/run/pulse/native"} << "no server";
        // A socket but no cookie anywhere: the expected settings name /dev/zero as the cookie.
        QTest::newRow("the user's server, no cookie")
            << home + QStringList{"XDG_RUNTIME_DIR={}/run"} << QStringList{"socket:{}/run/pulse/native"}
            << server + " PULSE_COOKIE=/dev/zero";
        // PULSE_RUNTIME_PATH wins over XDG_RUNTIME_DIR even though both hold a socket, and the
        // cookie found in the home's configuration folder adds nothing.
        QTest::newRow("its runtime path named")
            << home + QStringList{"XDG_RUNTIME_DIR={}/run", "PULSE_RUNTIME_PATH={}/pulse"}
            << QStringList{"socket:{}/run/pulse/native", "socket:{}/pulse/native", "file:{}/home/.config/pulse/cookie"}
            << "PULSE_SERVER=unix:{}/pulse/native";
        // A server named over TCP with a cookie present is expected to need no settings at all,
        // giving "".
        QTest::newRow("a server named, the cookie in the configuration folder named")
            << home + QStringList{"PULSE_SERVER=tcp:elsewhere", "XDG_CONFIG_HOME={}/config"}
            << QStringList{"file:{}/config/pulse/cookie"} << "";
        QTest::newRow("the cookie where older versions kept it")
            << home + QStringList{"XDG_RUNTIME_DIR={}/run"}
            << QStringList{"socket:{}/run/pulse/native", "file:{}/home/.pulse-cookie"} << server;
        // The named cookie file is never made, yet no PULSE_COOKIE is expected.
        QTest::newRow("a cookie named")
            << home + QStringList{"XDG_RUNTIME_DIR={}/run", "PULSE_COOKIE={}/mine"}
            << QStringList{"socket:{}/run/pulse/native"} << server;
    }
    void settings()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, made);
        QFETCH(QString, lacking);
        const Fixture fixture(environment, made);
        QCOMPARE(shown(soundServerSettings(fixture.get())), QString::fromStdString(fixture.here(lacking)));
    }

    void bellFile_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("file");
        const QString bell = "/sounds/freedesktop/stereo/bell";
        // The home's data folder comes before XDG_DATA_DIRS, and a .wav there beats a .oga in the
        // system folder.
        QTest::newRow("the user's own first")
            << QStringList{"HOME={}/home", "XDG_DATA_DIRS={}/system"}
            << QStringList{"file:{}/system" + bell + ".oga", "file:{}/home/.local/share" + bell + ".wav"}
            << "{}/home/.local/share" + bell + ".wav";
        // XDG_DATA_HOME replaces the home's .local/share, so the file there is passed over, and
        // the first system folder wins with .ogg over the second's .oga.
        QTest::newRow("the system's folders in their order")
            << QStringList{"HOME={}/home", "XDG_DATA_HOME={}/data", "XDG_DATA_DIRS={}/first:{}/second"}
            << QStringList{"file:{}/home/.local/share" + bell + ".oga", "file:{}/second" + bell + ".oga",
                           "file:{}/first" + bell + ".ogg"}
            << "{}/first" + bell + ".ogg";
        // With no HOME and no file, the expected answer is "".
        QTest::newRow("none") << QStringList{"XDG_DATA_DIRS={}/system"} << QStringList{} << "";
    }
    void bellFile()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, made);
        QFETCH(QString, file);
        const Fixture fixture(environment, made);
        QCOMPARE(QString::fromStdString(bellSoundFile(fixture.get())), QString::fromStdString(fixture.here(file)));
    }
};

// The tests need no QApplication; the moc include supplies the meta-object for a Q_OBJECT class
// declared in this file.
QTEST_APPLESS_MAIN(SoundServerTest)
#include "sound_server_test.moc"
