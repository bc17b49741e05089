#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace stkbas {

/// A call stack of its own, with its own record buffers, request globals and database connection.
///
/// Threads are fibers on the GUI thread: one runs until it suspends itself to wait for an event or for the
/// database, so nothing needs a lock. The program's own stack counts as thread 1, which cannot suspend.
class Thread {
public:
    /// Starts `body` once the event loop is next free, and returns the new thread's number.
    static int start(std::function<void()> body);
    static Thread& current();
    /// How many started threads have not ended.
    static std::size_t count();
    /// Whether any thread has work to do or waits for the database, rather than for the user.
    static bool anyBusy();
    /// Unwinds every started thread, which closes its windows without saving. Called from thread 1.
    static void endAll();

    ~Thread();

    int number() const { return number_; }
    /// Not on thread 1, and not while an exception is in flight, as the C++ runtime keeps those for all fibers.
    bool canSuspend() const;
    /// Returns after a wake(), which may be meant for another wait: callers test their condition in a loop.
    void suspend();
    /// Runs the thread at once when called from thread 1, and otherwise once the event loop is next free.
    void wake();
    /// Lets the event that woke the thread return before the thread goes on.
    void yield();
    /// Lets the other threads run until the socket can be read. `showBusy` is told when the first of nested waits
    /// starts and when it ends. Meanwhile `meanwhile`, if given, runs on this thread after each `interval`.
    void awaitReadable(int socket, std::chrono::milliseconds interval = {},
                       const std::function<void()>& meanwhile = {});

    std::function<void(bool busy)> showBusy;

    /// This thread's instance of the data named by `key`; empty until someone fills it.
    std::shared_ptr<void>& slot(const void* key);

private:
    struct State;
    explicit Thread(int number);
    void resume();

    int number_;
    std::unique_ptr<State> state_;
};

/// A value that exists once for each thread.
template <class T>
class ThreadLocal {
public:
    T& operator*() const
    {
        std::shared_ptr<void>& slot = Thread::current().slot(this);
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }
    ThreadLocal& operator=(T value)
    {
        **this = std::move(value);
        return *this;
    }
};

} // namespace stkbas
