#pragma once

// The text table's rows that screens name, by what they say, a namespace a grid, so that a screen names
// the row it shows (Language_Other::Language_Btn(BtnRow::Close, language)) instead of numbering it again.
// Rows that a table of the screen's own picks (a seller's offer, a step's line) stay in that table.

// Language_Btn.
namespace BtnRow {
inline constexpr int Yes = 0;
inline constexpr int No = 1;
inline constexpr int Close = 2;
inline constexpr int Skip = 3;
inline constexpr int Delete = 4;
inline constexpr int OpenStorage = 5;
inline constexpr int GoToLaboratory = 6;
inline constexpr int Purchase = 7;
inline constexpr int Watch = 8;
inline constexpr int DoNotWatch = 9;
inline constexpr int Details = 10;
inline constexpr int Search = 11;
inline constexpr int Laboratory = 12;
inline constexpr int FirstAidRoom = 13;
inline constexpr int DirectorsOffice = 14;
inline constexpr int Shop = 15;
inline constexpr int Receive = 16;
inline constexpr int NoThanks = 17;  // "No", as an answer to an offer
inline constexpr int Repayment = 18;
inline constexpr int Do = 19;
inline constexpr int DoNotDo = 20;
inline constexpr int ItsFun = 21;
inline constexpr int NotYet = 22;
inline constexpr int Review = 23;
inline constexpr int NextTime = 24;
}  // namespace BtnRow

// Language_Game.
namespace GameRow {
inline constexpr int EndSearch = 2;
inline constexpr int StorageFull = 8;
inline constexpr int NotEnoughMoney = 9;
inline constexpr int ChooseIce = 10;
inline constexpr int ThawingWatchVideo = 11;
inline constexpr int PayOffDebt = 17;
inline constexpr int Somewhere = 18;
inline constexpr int NewArea = 20;
inline constexpr int FeedRanOut = 21;
inline constexpr int Exit = 24;
inline constexpr int Ad = 25;
inline constexpr int Off = 26;
inline constexpr int On = 27;
inline constexpr int New = 28;
inline constexpr int LevelUp = 29;
}  // namespace GameRow

// Language_Message.
namespace MessageRow {
inline constexpr int FeedOffer = 2;
inline constexpr int Visitor = 3;
inline constexpr int Refilled = 4;
inline constexpr int Grant = 5;
inline constexpr int EndingAgain = 8;
inline constexpr int NoVideo = 9;
}  // namespace MessageRow

// Language_Opning.
namespace OpningRow {
inline constexpr int Caption = 7;
}  // namespace OpningRow

// Language_Sisetu.
namespace SisetuRow {
inline constexpr int MaxLevel = 3;
}  // namespace SisetuRow

// Language_Tanka: units and signs.
namespace TankaRow {
inline constexpr int Times = 1;
inline constexpr int Money = 2;
inline constexpr int Second = 3;
inline constexpr int Stamina = 6;
}  // namespace TankaRow

// Language_UI.
namespace UiRow {
inline constexpr int Complete = 14;
inline constexpr int NextLevelThaws = 15;
inline constexpr int LevelUp = 18;
inline constexpr int NewSpecies = 19;
inline constexpr int Storage = 20;
inline constexpr int Facilities = 21;
inline constexpr int AwayIncome = 24;
inline constexpr int PaidOff = 28;
inline constexpr int Thaw = 30;
}  // namespace UiRow
