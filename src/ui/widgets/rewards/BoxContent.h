#pragma once

#include "base/Ptr.h"

class RandomBoxTableData;
class UIList_EntitySlot;

/// Shows the most telling thing inside the box, or the box itself when it holds none of these: its first character,
/// its first item, its gems, its money, its stamina.
void ShowBoxContent(UIList_EntitySlot& slot, const Ptr<RandomBoxTableData>& box);
