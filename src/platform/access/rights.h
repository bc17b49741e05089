#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Access rights (ACCGATE). A procedure has a rights key and a list of right names, the first being "Access"; a
/// login holds a mask for each key, in which bit k grants the k-th name. A supervisor holds every right.
namespace stkbas {

using RightsMask = std::uint32_t;

inline constexpr int SupervisorLevel = 3;

RightsMask ds_Allowed(const std::string& key);
int ds_CurrentLevel();
std::string ds_CurrentName();

enum class Gatekeeping { AccessRestricted, SupervisorOnly };
void ds_GatekeepMessage(Gatekeeping which);

/// Lets a supervisor edit the masks of every login for one key. Bits whose name is empty or missing stay as they are.
void ds_SetAccess(const std::string& key, const std::vector<std::string>& names);

} // namespace stkbas
