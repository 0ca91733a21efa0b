# Run by CPack on the staged files before it packs them: strips the game as Debian's own
# tools do, dropping the compiler's version notes that a plain strip keeps.
set(game "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QUORVISH_GAME}")
execute_process(COMMAND "${CPACK_QUORVISH_OBJCOPY}" --remove-section=.comment --remove-section=.note "${game}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot strip ${game}")
endif()
