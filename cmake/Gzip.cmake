# searchbox_gzip(FILE OUT_VAR): a rule that compresses FILE into FILE.gz at
# build time, the way Debian wants it (best compression, no name or time in
# the header, so the same file gives the same bytes); OUT_VAR gets FILE.gz.
function(searchbox_gzip file out_var)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nkf ${file}
    DEPENDS ${file}
    VERBATIM)
  set(${out_var} ${file}.gz PARENT_SCOPE)
endfunction()
