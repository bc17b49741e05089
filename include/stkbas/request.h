#pragma once

#include "platform/runtime/thread.h"

#include <cstdint>

/// How a caller tells a procedure what to do, and learns how it ended.
namespace stkbas {

enum class Request : std::uint8_t {
    RequestNone = 0,
    RequestInsert = 1,
    RequestChange = 2,
    RequestDelete = 3,
    RequestSelect = 4,
    RequestView = 6,
};
using enum Request;

enum class Response : std::uint8_t { ResponseNone = 0, ResponseCompleted = 1, ResponseCancelled = 2 };
using enum Response;

extern ThreadLocal<Request> GlobalRequest;
extern ThreadLocal<Response> GlobalResponse;

/// Calls a procedure under a request and tells whether it completed: a form wrote its row, a list's row was picked.
bool call(Request request, const std::function<void()>& procedure);

} // namespace stkbas
