#pragma once

#include <vector>

#include "net/calls/EquipmentCalls.h"

class FullUserData;
struct ServerData_Actor_Client;

/// For each slot, the best unworn piece that the character may wear, where it beats the piece that is worn now.
std::vector<EquipData> ChooseAutoEquipment(const ServerData_Actor_Client& actor, const FullUserData& player);
