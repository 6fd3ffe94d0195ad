#pragma once

/// The process's heap as the system sees it.
namespace Memory {

/// Gives the memory that has been freed back to the system, so that a long session takes what it holds now rather than
/// the most that it ever held, however its allocations fell. It takes a few milliseconds, so it is for a change of
/// scene.
void ReturnFreed();

/// Asks the system to gather the heap, as it stands, into large pages. A frame reads objects all over the heap after
/// drawing has left none of their address translations at hand, and one large page spares the lookups of 512 small
/// ones. It copies the heap, a fraction of a second for a battle's, so it is for a scene that has just been built. It
/// takes only the stretches that lie nearly all in memory, so that it holds little more than before, and does nothing
/// where the system has large pages turned off or has none.
void GatherIntoLargePages();

}  // namespace Memory
