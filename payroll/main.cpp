#include "payroll/core/screens/run.h"
#include "payroll/screen_ties.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
    const xud::Application application(argc, argv);
    return xud::runPayroll(xud::Folder::current(), xud::tieScreens);
}
