// The sanitizers' options, built into the GoogleTest programs: CTest starts each case it
// discovers in them without the environment the other tests get.

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" QUORVISH_LSAN_SUPPRESSIONS;
}
