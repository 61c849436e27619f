#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Bar.h"
#include "foundation/BarMove.h"

namespace MyFile {

// Tries the gauges: the plain one fills a step a frame, the moving one glides to its value.
class Test1_Bar : public engine::Component {
  public:
    engine::Ref<Bar> _bar;
    engine::Ref<BarMove> _barMove;
    int _bar_cnt = 50;

    static void Methods(engine::MethodTable<Test1_Bar>& table);

    void Start() override;
    void Update() override;
};

}  // namespace MyFile
