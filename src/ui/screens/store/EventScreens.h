#pragma once

class EventData;

/// The screens of the games under an event, each opened on its event's Tid.
namespace EventScreens {

/// Opens the screen of that event's game; false for a kind of event that has no screen of its own.
bool Open(const EventData& event);

}  // namespace EventScreens
