#pragma once

// The text table's rows by what they say, a namespace a grid, so that a screen names the row it shows
// (Language_Other::Language_Btn(BtnRow::Close, language)) instead of numbering it again.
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
