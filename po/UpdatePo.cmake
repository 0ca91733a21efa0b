# Brings each language's .po file up to the texts of POT, making the ones that are new.
# Usage: cmake -DPOT=file -DPO_DIR=dir -DLANGUAGES=list -P UpdatePo.cmake
foreach(language IN LISTS LANGUAGES)
    set(po ${PO_DIR}/${language}.po)
    if(EXISTS ${po})
        execute_process(COMMAND msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location ${po} ${POT}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(COMMAND msginit --no-translator --locale=${language}.UTF-8 --input=${POT} --output-file=${po}
            COMMAND_ERROR_IS_FATAL ANY)
        # msginit takes the charset from the builder's locale; translations are UTF-8.
        file(READ ${po} content)
        string(REPLACE "charset=ASCII" "charset=UTF-8" content "${content}")
        file(WRITE ${po} "${content}")
    endif()
endforeach()
