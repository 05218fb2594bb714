// The page's only way to the host: every other module imports from here.
export { invokeHost, invokeHostText, failureText, PreviewMode } from './bridge';
export { previewFetch } from './preview';
export { normaliseRomanian } from './normalise';
export * from './commands';
export type * from '../records';
export type * from '../records/attempt-history';
