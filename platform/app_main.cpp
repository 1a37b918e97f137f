// The program's entry point, as the framework provides it: the program
// itself only defines its application object.

#include "win_app.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
