#pragma once

#include <filesystem>
#include <string>

/// A software renderer compiles each program as it is first drawn with, and on a first start, with its shader cache
/// still empty, that took most of the first battle's loading. While the logo and the title wait for the player (the
/// terms, the download, the sign-in), a process of its own draws every kind of surface that a level may draw, away from
/// any screen, so that the driver keeps what it compiled on disk and the battle's warm-ups find it there. The process
/// ends once it has drawn them all, or with the game; as the title ends, unless the first battle follows it while it
/// still draws what nearly every level draws: that battle's loading keeps only one processor busy until its warm-ups,
/// and ends it as they come to the world's kinds of surface. Whatever it had not drawn by then the battle prepares
/// itself.
namespace DriverPreparation {

/// The option that makes the game's program prepare the driver and do nothing else.
inline constexpr const char* kOption = "--prepare-driver";
/// Given beside it with the number of a later pass. The driver keys some of the programs that it finds in its cache
/// otherwise than the process that compiled them, so the next process would compile those again: a first battle's
/// see-through figures took 0.6 to 2 s so. Each pass is a process of its own, and draws again what the pass before it
/// drew, for what nearly every level draws comes first: the first pass draws that, the second draws it again and the
/// rest, and the third the rest again.
inline constexpr const char* kPassOption = "--driver-pass";
inline constexpr int kPasses = 3;

/// Starts `program` with the option and the save folder, unless the renderer draws in hardware or this version has
/// prepared the driver for the folder already.
void Start(const std::string& program, const std::filesystem::path& saveFolder);
/// Becomes `program` preparing the given pass for the save folder, in the process that prepared the pass before it, so
/// that the game ends whichever pass runs as it ends the first. Returns only if that failed.
void BecomePass(const std::string& program, const std::filesystem::path& saveFolder, int pass);
/// Ends the given pass: becomes `program` preparing the next one, or after the last notes that this version has
/// prepared the driver for the folder. A pass that could not hand over to the next notes nothing, so that a later start
/// prepares the driver again.
void EndPass(const std::string& program, const std::filesystem::path& saveFolder, int pass);
/// Ends the process if it still runs.
void Stop();
bool Running();
/// Said by the process once a pass that a later process finds has drawn what nearly every level draws: what is left
/// helps no first battle, so from then on the process and its later passes give way to every other process.
void GiveWay();
/// Whether the process runs and has not given way yet.
bool PreparingWhatMostLevelsDraw();

/// Whether this version has prepared the driver for the save folder.
bool Done(const std::filesystem::path& saveFolder);
/// Said by the process once it has drawn everything.
void NoteDone(const std::filesystem::path& saveFolder);

}  // namespace DriverPreparation
