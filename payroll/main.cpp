#include "common/screens/settings.h"
#include "payroll/screen_ties.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
    using namespace xud;
    const Application application(argc, argv);
    int status = 1;
    guarded([&] {
        const Folder folder = Folder::current();
        const Context context(folder, readCompanyRecord(folder));
        SET_OFF();
        SET_ALL(context.install);
        PayrollWindow window(context);
        tieScreens(window);
        window.showMaximized();
        status = window.run();
    });
    return status;
}
