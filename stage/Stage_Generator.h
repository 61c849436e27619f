#pragma once

#include "stage/Stage_Random.h"

#include <optional>
#include <span>
#include <vector>

// Builds the whole cell stream of one run, row after row of seven block kinds, from the stage
// tables: the start row, the shuffled content chunks with their filler, a fall guard, the treasure
// block and the closing rows. Pure logic: no engine objects, every draw through the random source.
class Stage_Generator {
  public:
    static constexpr int kColumns = 7;
    static constexpr int kContentCodes = 23;
    static constexpr int kCapsuleLeft = 1000;
    static constexpr int kCapsuleRight = 1001;

    // The special cells of one chunk code, laid as a block W wide and R rows high.
    struct Chunk {
        std::vector<int> cells;
        int width = 0;
        int rows = 1;
    };

    // What a run needs from the save record.
    struct Save_View {
        int Kanojyo_Put = 0;
        std::span<const bool> Book_Kyugo;
    };

    struct Stream {
        std::vector<int> _ice_list_date;
        int _ice_last_block = 0;
        bool capsule = false;  // a rescue capsule was laid; its number is in Stage_Date::Kyugo_Nam
    };

    explicit Stage_Generator(Stage_Random& random) : _random(random) {}

    static std::optional<Chunk> ChunkOf(int code);
    // The 21 filler kinds of an area before shuffling; an unknown area has none.
    static std::vector<int> FillerBag(int area);
    // Ropes by rope level; a level the table does not have falls back to level 0.
    static int Nawa_Count(int lv_nawa);
    // The area the run plays: one outside 0 to 3 falls back to area 0.
    static int Play_Area(int area);

    // The whole stream of a run in `area` with `nawa_cnt` ropes; writes Stage_Date::Kyugo_Nam when
    // a capsule is laid.
    Stream stage_set(int area, int nawa_cnt, const Save_View& save);
    // The 23 chunk codes of a run, shuffled.
    std::vector<int> Content_List(int area, int nawa_cnt, const Save_View& save);
    // Appends the rows of every chunk code of `date_list` to `stream`.
    void list_date_set(std::vector<int>& stream, std::span<const int> date_list, int area);

  private:
    // The capsule code 1000 when this run holds one, else 0.
    int Rescue_Code(int area, const Save_View& save);
    void Fall_Guard(std::vector<int>& stream, int area);

    Stage_Random& _random;
};
