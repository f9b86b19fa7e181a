/*
 * Tests the shared procedures behind the screens: the wait window, the yes/no question and the
 * retries for a lock. `act` starts a call that may still be waiting when it returns, so a test can
 * look at the window, answer it, and then read the call's result from a field of the fixture.
 */
#include "payroll/core/screens/procedures.h"

#include "payroll/core/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace std::chrono_literals;

// Both fields are written when the call under test returns; an empty `result` therefore means that
// it is still waiting.
class Procedures : public PayrollScreenTest {
protected:
    std::optional<std::string> key;
    std::optional<bool> result;
};

TEST_F(Procedures, TheCentredWaitWindowWaitsAndStaysAsItsOptionsSay) {
    // Without "nowait" the call returns the key that ended the wait, here "x"; with it, an empty
    // text. "noclear" leaves the window up after the key. The last row shows that four letters are
    // enough, in either case and order.
    const struct {
        const char* options;
        const char* key;
        bool staysAfterKey;
    } cases[] = {
        {"", "x", false}, {"nowait", "", false}, {"NOCLEAR", "x", true}, {"nocl NOWA", "", true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.options);
        clerk.act([this, expected] { key = WaitWindowsCentrado("", expected.options); });
        EXPECT_EQ(clerk.notice(), "Presione una tecla para continuar...");
        clerk.type("x");
        EXPECT_EQ(key, expected.key);
        EXPECT_EQ(!clerk.notice().empty(), expected.staysAfterKey);
    }
    // No key is typed here: the window must go away by itself after 20 ms.
    clerk.act([this] { key = WaitWindowsCentrado("Un momento", "", 20ms); });
    clerk.waitUntil([&] { return clerk.notice().empty(); });
}

TEST_F(Procedures, TheQuestionIsFalseOnlyForNo) {
    clerk.act([this] { result = PreguntaSiNo(); });
    EXPECT_EQ(clerk.answer(Answer::no), (Message{"¿Está seguro?", "Pregunta...", Icon::question}));
    EXPECT_EQ(result, false);

    clerk.act([this] { result = PreguntaSiNo("Falló", QuestionKind::error); });
    EXPECT_EQ(clerk.dismiss(), (Message{"Falló", "¡¡ ERROR !!", Icon::stop}));
    EXPECT_EQ(result, true);
}

TEST_F(Procedures, LockRetriesGiveUpOrSucceedOnceTheOtherUserLetsGo) {
    Table mine(company.folder(), usuarios::layout());
    Table theirs(company.folder(), usuarios::layout());
    auto lock = theirs.tryLock();
    // The other user never lets go during this call, so it has to give up and return no lock.
    EXPECT_FALSE(clerk.look([&] { return RBLOQUEA(mine, *mine.first(), 1).has_value(); }));

    clerk.act([&] { result = FBLOQUEA(mine, 100).has_value(); });
    // The lock is released after the call began, so success can only come from a later try.
    lock.reset();
    clerk.waitUntil([&] { return clerk.look([&] { return result.has_value(); }); });
    EXPECT_EQ(result, true);
}

}  // namespace
}  // namespace xud
