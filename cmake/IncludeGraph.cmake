# The headers `file` includes.
function(included_headers out file)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(headers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The nodes reached from `from` along one edge or more, where the variable
# <prefix><node> holds the nodes a node has edges to; `from` is among them only
# when a path leads back to it.
function(reached_from out prefix from)
  set(seen)
  set(queue ${from})
  while(queue)
    list(POP_FRONT queue node)
    foreach(next IN LISTS ${prefix}${node})
      if(NOT next IN_LIST seen)
        list(APPEND seen ${next})
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()
