/*
 * Runs each started body on a fiber with its own stack, all of them on the event loop's thread.
 * resume() switches into a fiber, and suspend() switches back to where resume() was called. wake()
 * enters the fiber directly when no started thread is running, and otherwise queues a call that
 * does so later. `running` and the map of started threads are shared state, and resume() takes a
 * thread out of the map once its body has ended.
 */
#include "platform/runtime/thread.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>
#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace stkbas {
namespace {

namespace context = boost::context;

/// Address space only: a page costs memory once it is touched.
constexpr std::size_t StackSize = 8 << 20;

/// Unwinds a thread that is being ended. Not a std::exception, so that no error handler takes it.
struct ThreadEnded {};

struct Stack {
    const void* bottom = nullptr;
    std::size_t size = 0;
};

// AddressSanitizer must be told of every change of stack.
void leaveStack([[maybe_unused]] void** saved, [[maybe_unused]] const Stack& next)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(saved, next.bottom, next.size);
#endif
}

void enterStack([[maybe_unused]] void* saved, [[maybe_unused]] Stack& previous)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(saved, &previous.bottom, &previous.size);
#endif
}

// Null while the event loop's own stack runs; current() then answers with thread 1.
Thread* running = nullptr;

std::map<int, std::unique_ptr<Thread>>& started()
{
    static std::map<int, std::unique_ptr<Thread>> threads;
    return threads;
}

} // namespace

struct Thread::State {
    // Holds the thread while it is suspended. It is empty while the thread runs and after the body
    // has ended.
    context::fiber fiber;
    context::fiber caller;
    Stack stack;
    Stack callerStack;
    std::unordered_map<const void*, std::shared_ptr<void>> data;
    bool wakePosted = false;
    bool awaitsDatabase = false;
    int busyWaits = 0;
    bool ending = false;
};

Thread::Thread(int number) : number_{number}, state_{std::make_unique<State>()} {}
Thread::~Thread() = default;

int Thread::start(std::function<void()> body)
{
    // Numbers are not reused, so a wake still queued for an ended thread finds nothing. The first
    // started thread gets 2.
    static int lastNumber = 1;
    const int number = ++lastNumber;
    Thread& thread = *(started()[number] = std::unique_ptr<Thread>{new Thread{number}});
    State& state = *thread.state_;

    context::protected_fixedsize_stack allocator{StackSize};
    const context::stack_context memory = allocator.allocate();
    // `sp` is the top, as the stack grows downwards, while AddressSanitizer wants the lowest
    // address.
    state.stack = {static_cast<char*>(memory.sp) - memory.size, memory.size};
    ASAN_UNPOISON_MEMORY_REGION(state.stack.bottom, state.stack.size);
    state.fiber = {std::allocator_arg, context::preallocated{memory.sp, memory.size, memory}, allocator,
                   [&state, body = std::move(body)](context::fiber&& caller) {
                       enterStack(nullptr, state.callerStack);
                       state.caller = std::move(caller);
                       try {
                           if (!state.ending)
                               body();
                       } catch (const ThreadEnded&) {
                       }
                       // A null `saved` tells AddressSanitizer that this stack will not be entered
                       // again.
                       leaveStack(nullptr, state.callerStack);
                       return std::move(state.caller);
                   }};

    // From thread 1 the body would otherwise run inside start(), before the caller has the number.
    Thread* const starter = std::exchange(running, &thread); // so that the wake is posted
    thread.wake();
    running = starter;
    return number;
}

Thread& Thread::current()
{
    static Thread first{1};
    return running ? *running : first;
}

std::size_t Thread::count()
{
    return started().size();
}

bool Thread::anyBusy()
{
    return std::ranges::any_of(started(), [](const auto& entry) {
        return entry.second->state_->wakePosted || entry.second->state_->awaitsDatabase;
    });
}

void Thread::endAll()
{
    while (!started().empty()) {
        Thread& thread = *started().begin()->second;
        // From here on suspend() throws ThreadEnded instead of switching, so resume() unwinds the
        // stack. A thread that has not run yet skips its body.
        thread.state_->ending = true;
        thread.resume();
    }
}

bool Thread::canSuspend() const
{
    return this == running && !state_->ending && std::uncaught_exceptions() == 0 && !std::current_exception();
}

void Thread::suspend()
{
    if (this != running)
        throw std::logic_error{"A window can only be opened on a started thread."};
    if (!state_->ending) {
        void* saved = nullptr;
        leaveStack(&saved, state_->callerStack);
        // Jumps back into resume(), and returns at the next resume() with a fresh handle to the
        // caller.
        state_->caller = std::move(state_->caller).resume();
        enterStack(saved, state_->callerStack);
    }
    if (state_->ending)
        throw ThreadEnded{};
}

void Thread::wake()
{
    if (!running) {
        resume();
    } else if (!std::exchange(state_->wakePosted, true)) {
        // Looks the thread up by number, as it may have ended by then. The flag is cleared before
        // wake(), which may have to post again.
        const auto wakeLater = [number = number_] {
            if (const auto found = started().find(number); found != started().end()) {
                found->second->state_->wakePosted = false;
                found->second->wake();
            }
        };
        QMetaObject::invokeMethod(QCoreApplication::instance(), wakeLater, Qt::QueuedConnection);
    }
}

void Thread::yield()
{
    wake();
    // Another wake may resume the thread early, but the flag falls only when the queued call
    // itself runs.
    while (state_->wakePosted)
        suspend();
}

void Thread::resume()
{
    void* saved = nullptr;
    running = this;
    leaveStack(&saved, state_->stack);
    state_->fiber = std::move(state_->fiber).resume();
    enterStack(saved, state_->stack);
    running = nullptr;
    // erase() destroys this object, so it is given a copy of the key, and no member may be used
    // afterwards.
    if (!state_->fiber)
        started().erase(int{number_});
}

void Thread::awaitReadable(int socket, std::chrono::milliseconds interval, const std::function<void()>& meanwhile)
{
    bool ready = false;
    bool due = false;
    // The thread goes on inside the notifier's or the timer's signal, so they must outlive this call.
    const auto retire = [](QObject* object) {
        // `ready` and `due` die with the call, while the object lives until deleteLater() takes
        // effect, so its signals are cut first.
        QObject::disconnect(object, nullptr, nullptr, nullptr);
        object->deleteLater();
    };
    const std::unique_ptr<QSocketNotifier, decltype(retire)> notifier{
        new QSocketNotifier{socket, QSocketNotifier::Read, QCoreApplication::instance()}, retire};
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, &ready, notifier = notifier.get()] {
        // Told once: a wait of its own that `meanwhile` runs would otherwise be woken while the socket stays readable.
        notifier->setEnabled(false);
        ready = true;
        wake();
    });
    std::unique_ptr<QTimer, decltype(retire)> timer{nullptr, retire};
    if (meanwhile) {
        timer.reset(new QTimer{QCoreApplication::instance()});
        QObject::connect(timer.get(), &QTimer::timeout, [this, &due] {
            due = true;
            wake();
        });
        timer->start(interval);
    }

    // Counts nested waits: if `meanwhile` waits too, the count goes 1, 2, 1, 0 and `showBusy` is
    // told only at the first 1 and at 0.
    if (state_->busyWaits++ == 0 && showBusy)
        showBusy(true);
    const QScopeGuard stopWaiting{[this] {
        state_->awaitsDatabase = false;
        if (--state_->busyWaits == 0 && showBusy)
            showBusy(false);
    }};
    while (!ready) {
        // Set again in each round, as a nested wait inside `meanwhile` clears it when it ends.
        state_->awaitsDatabase = true;
        suspend();
        if (std::exchange(due, false) && !ready)
            meanwhile();
    }
}

std::shared_ptr<void>& Thread::slot(const void* key)
{
    // Creates an empty pointer at first use. The reference stays valid when other keys are added.
    return state_->data[key];
}

} // namespace stkbas
