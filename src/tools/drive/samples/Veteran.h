#pragma once

namespace Server {
class Player;
}
struct ServerData_Property;

/// Turns a new account into one that has been played for some weeks: past the tutorial and the story on Normal, rich in
/// every currency and item, with a squad in full gear, characters at each stage of growth and one still to unlock.
void MakeVeteran(Server::Player& player);

/// Spare copies and material for the equipment screens, and a character out of the squad with glyphs and symbols.
void GiveVeteranEquipment(Server::Player& player);

/// What the screens of genes, skills and the token archive need to show each of their states.
void GiveCharInfoBelongings(Server::Player& player);

/// Summon mileage a ten-draw short of its reward.
void GiveStoreBelongings(Server::Player& player);

/// Runes to combine, select boxes to open, and the pieces of a character that can grow no further.
void GiveVeteranInventory(Server::Player& player);

/// What such an account has done in the challenges: some patrols, not yet enough for stamina.
void GiveVeteranChallenges(Server::Player& player);

/// A copy of a character that may transcend, and spares of another at its grade, for the growth screens.
void GiveVeteranGrowth(Server::Player& player);

/// Part of the way through the season's pass, ten summons short of one of its missions.
void GivePassProgress(Server::Player& player);

/// Past the tutorial and the story on Normal, one clear short of account level 10.
void MakeRookie(Server::Player& player);

/// A new account that has learnt the lessons of the first road and cleared the first chapter, and stands at the level
/// at which the last of the modes opens, with every lesson on what has opened still to come.
void MakeLearner(Server::Player& player);
/// Marks every lesson as learnt.
void FinishTutorial(ServerData_Property& properties);

/// Tickets for each event game and lanterns for the festival's store.
void GiveEventTickets(Server::Player& player);

/// Three of the main quest's first four quests done, and achievements to claim, half way up and at the top.
void GiveVeteranQuests(Server::Player& player);

namespace Server {
class Call;
}

/// A veteran whose bag has room for one more thing, with mail waiting: currencies, two items, a box that draws, and a
/// note that expires in two hours.
void CrowdVeteran(Server::Call& call, Server::Player& player);

/// A raid with its first level cleared and one of today's rewards used.
void GiveVeteranRaids(Server::Player& player);
/// Today's raid rewards all taken, and no raid pass left for another.
void SpendVeteranRaids(Server::Player& player);

/// What the lessons left behind: the first summon taken long ago and the partner it brought, and none of the pieces
/// they used.
void GiveVeteranLessons(Server::Player& player);
