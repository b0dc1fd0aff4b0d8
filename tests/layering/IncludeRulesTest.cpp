// The include rules hold over the whole source tree, and each rule catches the include that breaks it.
#include <gtest/gtest.h>

#include <sstream>

#include "IncludeRules.h"

namespace {

// checkTree judges each file by the first folder of its path relative to the root it is given, so
// BREACHPOINT_SOURCE_DIR has to name the folder that directly holds platform/, player/ and the
// others. One level higher, topFolder would return the same parent folder for those files and the
// layer rules would no longer match them.
TEST(IncludeRulesTest, TheSourceTreeKeepsEveryRule) {
    const auto violations = layering::checkTree(BREACHPOINT_SOURCE_DIR);
    std::ostringstream report;
    // The violations are gathered into one report so that a single failing run lists them
    // together. The paths come back relative to src/, hence the prefix.
    for (const auto& v : violations)
        report << "src/" << v.file << ":" << v.line << ": #include " << v.include << ": " << v.rule << "\n";
    EXPECT_TRUE(violations.empty()) << report.str();
}

// The path need not exist on disk: checkFile works on the two strings alone, taking the folder,
// the .h ending and /detail/ from `file` and the includes from `text`.
struct Case {
    const char* file;
    const char* text;
    const char* rule;  // nullptr: the include is allowed
};

class IncludeRuleCases : public ::testing::TestWithParam<Case> {};

// A case that names a rule must break exactly that one, so an include that breaks two at once does
// not fit here. A platform/ file including "frontend/Window.h", for example, would be reported
// both as reaching into frontend/ and as including non-platform code.
TEST_P(IncludeRuleCases, NamesTheRuleThatTheIncludeBreaks) {
    const Case c = GetParam();
    const auto violations = layering::checkFile(c.file, c.text);
    if (!c.rule) {
        // The streamed message is evaluated only when the expectation fails, which is when the
        // list has a first element, so front() is not called on an empty vector.
        EXPECT_TRUE(violations.empty()) << c.file << " " << c.text << ": " << violations.front().rule;
        return;
    }
    // ASSERT rather than EXPECT: it leaves the test on a wrong count, before violations[0] is
    // read.
    ASSERT_EQ(violations.size(), 1u) << c.file << " " << c.text;
    EXPECT_EQ(violations[0].rule, c.rule);
    EXPECT_EQ(violations[0].file, c.file);
    // Lines are counted from 1 and the text of each case has one line ahead of its include, so a
    // new case needs that leading line too.
    EXPECT_EQ(violations[0].line, 2);
}

// Several cases differ only in the path, to show that the place decides. The Bullet include is
// refused in Physics.h but allowed in Physics.cpp and under detail/, and opponents/HitBox.h is
// refused in raycastfire.h but allowed in raycastfire.cpp.
INSTANTIATE_TEST_SUITE_P(
    Rules, IncludeRuleCases,
    ::testing::Values(
        Case{"platform/core/World.cpp", "// x\n#include \"player/raycastfire.h\"\n", "platform/ includes no game code"},
        Case{"platform/physics/Physics.h", "\n#include <btBulletDynamicsCommon.h>\n",
             "platform/ includes its libraries only in .cpp files and detail/ headers"},
        Case{"platform/physics/Physics.cpp", "\n#include <btBulletDynamicsCommon.h>\n", nullptr},
        Case{"platform/physics/detail/PhysicsBackend.h", "\n#include <btBulletDynamicsCommon.h>\n", nullptr},
        Case{"platform/ui/Canvas.cpp", "\n#include <SDL.h>\n", "only frontend/ includes SDL or OpenGL"},
        Case{"player/playercontroller.cpp", "\n#include <sqlite3.h>\n",
             "only platform/ includes Bullet, Recast/Detour, SQLite or eSpeak NG"},
        Case{"opponents/HitBox.cpp", "\n  #  include <DetourCrowd.h>\n",
             "only platform/ includes Bullet, Recast/Detour, SQLite or eSpeak NG"},
        Case{"frontend/AudioMixer.cpp", "\n#include <espeak-ng/speak_lib.h>\n",
             "only platform/ includes Bullet, Recast/Detour, SQLite or eSpeak NG"},
        Case{"platform/audio/Speech.h", "\n#include <espeak-ng/speak_lib.h>\n",
             "platform/ includes its libraries only in .cpp files and detail/ headers"},
        Case{"levelplay/Timer.cpp", "\n#include <GL/gl.h>\n", "only frontend/ includes SDL or OpenGL"},
        Case{"scenes/Map1Level.cpp", "\n#include <SDL2/SDL.h>\n", "only frontend/ includes SDL or OpenGL"},
        Case{"frontend/Window.cpp", "\n#include <SDL.h>\n", nullptr},
        Case{"frontend/WidgetPass.cpp", "\n#include \"levelplay/UIManagerScript.h\"\n",
             "frontend/ includes platform/ only, never game code"},
        Case{"scenes/SceneCatalog.cpp", "\n#include \"frontend/Window.h\"\n", "only app/ includes frontend/"},
        Case{"app/main.cpp", "\n#include \"frontend/Window.h\"\n", nullptr},
        Case{"menus/LoadingRoutine.cpp", "\n#include \"app/Driver.h\"\n", "nothing but app/ includes app/"},
        Case{"player/raycastfire.h", "\n#include \"opponents/HitBox.h\"\n",
             "a subsystem's header includes no other subsystem's header"},
        Case{"player/raycastfire.cpp", "\n#include \"opponents/HitBox.h\"\n", nullptr},
        Case{"player/raycastfire.h", "\n#include \"player/Firearm.h\"\n", nullptr},
        Case{"menus/RankScreen.h", "\n#include \"progress/SavedKeys.h\"\n", nullptr},
        Case{"menus/RankScreen.h", "\n#include \"words/GameMode.h\"\n", nullptr},
        Case{"levelplay/Timer.h", "\n#include \"scenes/GamePlayData.h\"\n", "game subsystems include no content (scenes/)"},
        Case{"words/GameMode.h", "\n#include \"platform/core/World.h\"\n",
             "words/ includes only the standard library and itself"}));

}  // namespace
