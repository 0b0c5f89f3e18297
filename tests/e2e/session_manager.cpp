// A session manager of the X session management protocol (XSMP) for one
// client at a time, for the end-to-end suite: as a desktop's session manager
// does at a logout, it asks its client to save itself for a shutdown
// (SIGUSR1) and then to die (SIGUSR2). It prints, one line each on standard
// output: SESSION_MANAGER=<address> for the client's environment, once it
// listens; then "registered", "property RestartStyleHint <n>",
// "save-done <1|0>" and "closed" as the client does each.
//
//   e2e_session_manager

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

namespace {

// One instance lives in main and reaches the callbacks as their SmPointer, so they and the loop
// share it. connection is set once ICE has accepted a client, client only when registerClient has
// run. In between, SIGUSR1 and SIGUSR2 are read and have no effect.
struct Manager {
    SmsConn client = nullptr;
    IceConn connection = nullptr;
    bool closed = false;
};

// Flushes each line, because standard output into a pipe is block-buffered and a reader waiting
// for "registered" would otherwise see nothing.
void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// An ID from an earlier session is freed and not looked up, so each registration gets a newly
// generated one. Returning 0 reports failure to SMlib. manager->client is set after the reply, so
// main sends no save request to an unregistered client.
Status registerClient(SmsConn connection, SmPointer data, char *previousId)
{
    auto *manager = static_cast<Manager *>(data);
    std::free(previousId);
    char *id = SmsGenerateClientID(connection);
    if (!id)
        return 0;
    SmsRegisterClientReply(connection, id);
    std::free(id);
    manager->client = connection;
    say("registered");
    return 1;
}

// Grants the request at once: with one client there is no queue of others waiting to show a
// dialog.
void interactRequest(SmsConn connection, SmPointer, int)
{
    SmsInteract(connection);
}

void interactDone(SmsConn, SmPointer, Bool)
{}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool)
{}

// Phase 2 normally waits until the other clients have finished phase 1; with one client it can
// start right away.
void saveYourselfPhase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}

// Only reports the result. The client is not told to die here: that waits for SIGUSR2, so the test
// decides how long the saved state lasts.
void saveYourselfDone(SmsConn, SmPointer, Bool success)
{
    say(success ? "save-done 1" : "save-done 0");
}

// Runs inside main's IceProcessMessages when the client says goodbye. The ICE connection must be
// fetched before SmsCleanUp frees the SmsConn. With shutdown negotiation off, the close does not
// wait for the peer's agreement. Clearing both pointers keeps main from polling or signalling a
// closed connection.
void closeConnection(SmsConn connection, SmPointer data, int count, char **reasons)
{
    auto *manager = static_cast<Manager *>(data);
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(connection);
    SmsCleanUp(connection);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    manager->client = nullptr;
    manager->connection = nullptr;
    manager->closed = true;
    say("closed");
}

// The callback owns the array and each property in it, so both are freed here, whether or not a
// property was reported. Nothing is kept, which is why getProperties answers with none.
void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i) {
        SmProp *property = properties[i];
        // A CARD8, read from its first byte as session managers do (Qt
        // sends the bytes of an int).
        if (std::strcmp(property->name, SmRestartStyleHint) == 0 && property->num_vals == 1
            && property->vals[0].length >= 1) {
            char line[64];
            // The unsigned cast keeps bytes above 127 from printing as negative: a first byte of 2
            // gives "property RestartStyleHint 2", one of 200 gives 200.
            std::snprintf(line, sizeof line, "property RestartStyleHint %d",
                int(static_cast<unsigned char *>(property->vals[0].value)[0]));
            say(line);
        }
        SmFreeProperty(property);
    }
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// Answers with an empty list, since a client that asks waits for a reply.
void getProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

// Called for a new XSMP connection, before the client registers. The mask tells SMlib which
// entries of callbacks are filled in, so a callback added below needs its bit above too. data is
// the Manager that main gave to SmsInitialize.
Status newClient(SmsConn, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    callbacks->register_client = {registerClient, data};
    callbacks->interact_request = {interactRequest, data};
    callbacks->interact_done = {interactDone, data};
    callbacks->save_yourself_request = {saveYourselfRequest, data};
    callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
    callbacks->save_yourself_done = {saveYourselfDone, data};
    callbacks->close_connection = {closeConnection, data};
    callbacks->set_properties = {setProperties, data};
    callbacks->delete_properties = {deleteProperties, data};
    callbacks->get_properties = {getProperties, data};
    return 1;
}

// Only clients on this machine, over the local socket, are taken, without
// a cookie; ICE listens on TCP as well, where nobody is let in.
Bool localOnly(char *host)
{
    // Compares the transport prefix: "local/box" passes, "tcp/box" does not, and a null host is
    // refused. It serves both as SMlib's host check and as the check on each ICE listener.
    return host && std::strncmp(host, "local/", 6) == 0;
}

} // namespace

int main()
{
    char error[256] = "";
    Manager manager;
    if (!SmsInitialize("ampelle-e2e", "1.0", newClient, &manager, localOnly, sizeof error, error)) {
        std::fprintf(stderr, "e2e_session_manager: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "e2e_session_manager: %s\n", error);
        return 1;
    }
    // Only the local addresses are announced to the client, although the loop below polls all the
    // listeners.
    std::vector<IceListenObj> local;
    for (int i = 0; i < listenCount; ++i) {
        IceSetHostBasedAuthProc(listeners[i], localOnly);
        char *where = IceGetListenConnectionString(listeners[i]);
        if (where && std::strncmp(where, "local/", 6) == 0)
            local.push_back(listeners[i]);
        std::free(where);
    }

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    sigaddset(&signals, SIGTERM);
    // Blocked before the address is printed: the default action of these signals ends the process,
    // and a test may send one as soon as it has read that line. Blocked signals stay pending until
    // signalFd is read.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);

    char *address = IceComposeNetworkIdList(int(local.size()), local.data());
    std::printf("SESSION_MANAGER=%s\n", address);
    std::fflush(stdout);
    std::free(address);

    for (;;) {
        // The order matters below: signalFd at 0, the listeners at 1 to listenCount, then the
        // client, if there is one, last. The list is rebuilt on each pass because the client comes
        // and goes.
        std::vector<pollfd> watched{{signalFd, POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        if (manager.connection)
            watched.push_back({IceConnectionNumber(manager.connection), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;

        if (watched[0].revents & POLLIN) {
            signalfd_siginfo info{};
            // Takes one signal per pass; if another is pending, the next poll returns at once.
            if (read(signalFd, &info, sizeof info) == sizeof info) {
                if (info.ssi_signo == SIGTERM)
                    return 0;
                if (manager.client && info.ssi_signo == SIGUSR1)
                    SmsSaveYourself(manager.client, SmSaveBoth, True, SmInteractStyleNone, False);
                if (manager.client && info.ssi_signo == SIGUSR2)
                    SmsDie(manager.client);
                // Sends what ICE may still hold in its output buffer before the loop sleeps in
                // poll.
                if (manager.connection)
                    IceFlush(manager.connection);
            }
        }
        for (int i = 0; i < listenCount; ++i) {
            if (!(watched[1 + i].revents & POLLIN))
                continue;
            IceAcceptStatus accepted;
            IceConn connection = IceAcceptConnection(listeners[i], &accepted);
            if (!connection)
                continue;
            // The connection is set up by processing its first messages.
            IceConnectStatus status;
            // Blocks until the handshake is decided; signals arriving meanwhile wait in signalFd.
            while ((status = IceConnectionStatus(connection)) == IceConnectPending)
                IceProcessMessages(connection, nullptr, nullptr);
            if (status == IceConnectAccepted)
                manager.connection = connection;
            else
                IceCloseConnection(connection);
        }
        // The size check tells whether the last entry is the client's. With two listeners the list
        // has 3 entries without a client and 4 with one. A connection accepted just above is not
        // in this pass's list, so back() would then be a listener.
        if (manager.connection && watched.size() > std::size_t(1 + listenCount)
            && (watched.back().revents & (POLLIN | POLLHUP))) {
            // The client vanished without a goodbye, so closeConnection did not run and its work
            // on the pointers is done here. After an orderly close the status is a different one,
            // and "closed" is not printed twice.
            if (IceProcessMessages(manager.connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(manager.connection, False);
                IceCloseConnection(manager.connection);
                manager.connection = nullptr;
                manager.client = nullptr;
                say("closed");
            }
        }
    }
}
