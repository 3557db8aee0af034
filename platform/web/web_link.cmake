# The browser build's link: the page's script and shell, the fonts packed
# as data, the data folder's store, WebGL 2 for raylib's OpenGL ES 3.0.
# Included by the top CMakeLists.txt for the lumora-poker target only.
set(LUMORA_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
target_sources(lumora_app PRIVATE ${LUMORA_WEB_DIR}/page.cpp)
set(LUMORA_WEB_FONTS "/usr/share/fonts/truetype" CACHE PATH "Folder holding open-sans/ and crosextra/")
set(LUMORA_WEB_PACK ${CMAKE_CURRENT_BINARY_DIR}/web-fonts)
file(MAKE_DIRECTORY ${LUMORA_WEB_PACK})
foreach(font open-sans/OpenSans-Semibold.ttf open-sans/OpenSans-Bold.ttf crosextra/Caladea-Bold.ttf)
  configure_file(${LUMORA_WEB_FONTS}/${font} ${LUMORA_WEB_PACK} COPYONLY)
endforeach()
set_target_properties(lumora-poker PROPERTIES OUTPUT_NAME index SUFFIX ".js")
target_link_options(
  lumora-poker PRIVATE
  -sUSE_GLFW=3
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=1048576
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8
  -lidbfs.js
  --pre-js ${LUMORA_WEB_DIR}/shell.js
  --preload-file ${LUMORA_WEB_PACK}@/fonts)
set_property(TARGET lumora-poker APPEND PROPERTY LINK_DEPENDS ${LUMORA_WEB_DIR}/shell.js)
# The page itself, beside the script.
configure_file(${LUMORA_WEB_DIR}/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
