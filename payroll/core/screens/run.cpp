#include "payroll/core/screens/run.h"

#include <cstdlib>

#include "common/remedies.h"
#include "common/screens/settings.h"
#include "payroll/core/screens/login_screen.h"
#include "payroll/core/start_up.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/system/clock.h"
#include "platform/tables/table_files.h"

namespace xud {
namespace {

int refuseFiscalYear() {
    tell({"ERROR!!! En Gestion  ", "Gestion"});
    return endOfWholeRun;
}

/// The error box of the start-up.
Answer Errores(const Error& error, const std::string& statement) {
    const std::string text =
        "Ha ocurrido un error:\r"
        "\rNúmero de error: " +
        std::to_string(static_cast<int>(error.kind())) + "\rMensaje de error: " + error.what() +
        "\rLínea de código con error: " + statement +
        "\rNúmero de línea del error: " + std::to_string(error.origin().line) +
        "\rPrograma con error: " + error.origin().file;
    return choose({text, "", Icon::exclamation}, {Answer::abort, Answer::retry, Answer::ignore},
                  Answer::abort);
}

/// Tries until the login opens, which gives `Answer::ok`, or until the user aborts or ignores.
Answer openLogin(PayrollWindow& window, Date workingDate) {
    for (;;) {
        try {
            Screen::open(std::make_unique<LoginScreen>(window, workingDate));
            return Answer::ok;
        } catch (const Error& error) {
            const Answer answer = Errores(error, "Abrir CN_PWYTC2");
            if (answer != Answer::retry) return answer;
        }
    }
}

int run(const Folder& yearFolder, const std::function<void(PayrollWindow&)>& tieScreens) {
    // The folder is made whole before anything else, and another user's commit may keep that
    // waiting before any window is up. The program goes on after a table that it leaves as it is,
    // so that the user can put it back.
    setCommitWaiting(waitForOtherUser);
    useRemedies();
    const std::variant<Context, Hindrance> start =
        startIn(yearFolder, waitForOtherUser, [](const Error& error) {
            tell({error.what(), "Error del programa", Icon::stop});
        });
    if (const Hindrance* hindrance = std::get_if<Hindrance>(&start)) {
        // After the damage has been told, the selector comes back, for the other fiscal years.
        return *hindrance == Hindrance::noFirstDay ? refuseFiscalYear() : EXIT_FAILURE;
    }
    const Context& context = std::get<Context>(start);
    SET_OFF();
    SET_ALL(context.install);

    PayrollWindow window(context);
    tieScreens(window);
    window.INPUT_();
    window.showMaximized();

    const std::optional<Date> date = workingDate(context.year, today());
    if (!date) return refuseFiscalYear();
    switch (openLogin(window, *date)) {
        case Answer::ok:
            return window.run();
        case Answer::abort:
            return endOfWholeRun;
        default:
            return EXIT_FAILURE;  // without a login the menu could be neither used nor left
    }
}

}  // namespace

int runPayroll(const Folder& yearFolder, const std::function<void(PayrollWindow&)>& tieScreens) {
    int status = EXIT_FAILURE;
    guarded([&] { status = run(yearFolder, tieScreens); });
    return status;
}

}  // namespace xud
