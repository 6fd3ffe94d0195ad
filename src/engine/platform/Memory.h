#pragma once

/// The process's heap as the system sees it.
namespace Memory {

/// Gives the memory that has been freed back to the system, so that a long session takes what it holds now rather than
/// the most that it ever held, however its allocations fell. It takes a few milliseconds, so it is for a change of
/// scene.
void ReturnFreed();

}  // namespace Memory
