/*
 * Runs Start_Set first, then its own Btn_Put, which does nothing.
 */
#include "devaids/Test_Page_Gloop.h"

void Test_Page_Gloop::Start() {
    Start_Set();
    Btn_Put(0);
}

void Test_Page_Gloop::Btn_Put(int) {}
